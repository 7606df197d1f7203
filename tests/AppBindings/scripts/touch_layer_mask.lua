-- The recogniser's pick mask: its starting layers, and copies both ways.
local terrain, character = LayerMask.NameToLayer("Terrain"), LayerMask.NameToLayer("Character")
local start = (1 << terrain) | (1 << character)
assert(TouchGesture.LayerMask.value == start, "Terrain and Character, nothing else: " .. TouchGesture.LayerMask.value)

-- A read is a copy: changing it changes neither the recogniser nor another read.
local m = TouchGesture.LayerMask
local other = TouchGesture.LayerMask
m.value = 1
assert(TouchGesture.LayerMask.value == start and other.value == start)

-- A write copies the struct in: later changes to it stay in the script.
TouchGesture.LayerMask = m
assert(TouchGesture.LayerMask.value == 1)
m.value = 2
assert(TouchGesture.LayerMask.value == 1)

-- Anything but a LayerMask is refused and leaves the mask as it was.
local refused = {
    { 5, "Int64" }, { 1.5, "Double" }, { "Terrain", "String" }, { true, "Bool" }, { {}, "Table" },
    { Vector2(1, 1), "Vector2" }, { TouchGestureEventArgs.New(), "TouchGestureEventArgs" },
}
for _, case in ipairs(refused) do
    fails("Bad type of argument 1, expect 'LayerMask', got '" .. case[2],
          function() TouchGesture.LayerMask = case[1] end)
    assert(TouchGesture.LayerMask.value == 1)
end
fails("Bad type of argument 1, expect 'LayerMask'", function() TouchGesture.LayerMask = nil end)
assert(TouchGesture.LayerMask.value == 1)

local water = TouchGesture.LayerMask
water.value = 1 << LayerMask.NameToLayer("Water")
TouchGesture.LayerMask = water
