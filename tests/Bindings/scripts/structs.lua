-- Struct values: every push is a new copy, and writers change the holder that the script holds.
local mask = Masks.Make(3)
local same = mask
mask.value = 5
assert(mask.value == 5 and same.value == 5, "a second variable sees the change")
assert(Masks.Make(3).value == 3)
fails("Bad type of argument 1, expect 'LayerMask'", function() return getmetatable(mask).__index(nil, "value") end)
assert(LayerMask.NameToLayer("UI") == 5 and LayerMask.LayerToName(5) == "UI")
local layers = Array.New(String and String.__id or 14, 2)
layers[0] = "UI"; layers[1] = "Water"
assert(LayerMask.GetMask(layers) == (1 << 5) | (1 << 4))
fails("Argument missmatch, expect 1, got 2", function() return LayerMask.GetMask("UI", "Water") end)

-- Touches: copies that keep their values, written in place without a range check.
local t = Input.GetTouch(0)
assert(t.fingerId == 7 and nearV3(Vector3(t.position.x, t.position.y, 0), 10, 20, 0))
t.position = Vector2(1, 1)
t.phase = 7
assert(t.phase == 7 and t.position.x == 1)
assert(Input.GetTouch(0).position.x == 10, "the engine's touch is unchanged")
fails("Index out of bounds.", function() return Input.GetTouch(5) end)
fails("(System.Enum)", function() t.phase = "moved" end)
local touches = Input.touches
assert(touches.Length == 1)
local first = touches[0]
first.tapCount = 9
assert(touches[0].tapCount ~= 9, "an element reads as a copy")
local events = Input.accelerationEvents
assert(events.Length == 1 and Input.accelerationEventCount == 1)
fails("Unkown type. type=", function() return events[0] end)
local names = Input.GetJoystickNames()
assert(names.Length == 0)

-- Resolutions.
local res = Screen.currentResolution
res.width = 1
assert(res.width == 1 and Screen.currentResolution.width == 1280)
assert(res:ToString() == "1 x 720 @ 60Hz")
assert(Screen.resolutions[0].height == 720)
Screen.SetResolution(800, 600, false)
assert(Screen.width == 800 and Screen.currentResolution.height == 600 and not Screen.fullScreen)
fails("Argument missmatch, expect 3, got 4", function() Screen.SetResolution(1, 2, true, 60) end)
local displays = List.New(Screen.__id)
fails("InvalidCast", function() Screen.GetDisplayLayout(displays) end)
fails("Bad type of argument 1, expect 'List'", function() Screen.GetDisplayLayout(5) end)
fails("Bad type of argument 1, expect 'Resolution'", function() return getmetatable(res).__index(5, "width") end)

-- Rectangle offsets.
local o = RectOffset.New(1, 2, 3, 4)
assert(o.horizontal == 3 and o.vertical == 7 and RectOffset.New().left == 0)
assert(o:ToString("D2") == "RectOffset (l:01 r:02 t:03 b:04)")
fails("Argument missmatch.", function() return o:ToString(nil) end)
fails("Argument missmatch.", function() return RectOffset.New(1, 2, "3", 4) end)
fails("Argument missmatch.", function() return RectOffset.New(1, 2) end)
local grown = o:Add(Rect(0, 0, 10, 10))
assert(grown.width == 13 and grown.height == 17)
