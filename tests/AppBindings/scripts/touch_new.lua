-- Argument objects made by scripts: empty at first, every field read-write and typed.
local function isZero(v) return v.x == 0 and v.y == 0 end

local a = TouchGestureEventArgs.New()
assert(a.__type == "TouchGestureEventArgs")
assert(a.FingerId == 0 and a.TapCount == 0)
assert(isZero(a.InitPosition) and isZero(a.Position) and isZero(a.DeltaPosition))
assert(a.InitTime == 0 and a.ActionTime == 0)
assert(a.RaycastObject == nil and a.IsDragging == false and a.IsLongTap == false)
assert(not rawequal(a, TouchGestureEventArgs.New()), "each New is its own object")

local p = TouchGestureTap2EventArgs.New()
assert(p.__type == "TouchGestureTap2EventArgs")
assert(p.eventArgs0_ == nil and p.eventArgs1_ == nil)
assert(p.InitTime == 0 and p.ActionTime == 0 and p.DeltaPinch == 0 and p.DeltaAngle == 0)
assert(isZero(p.InitOffset) and isZero(p.Offset))

fails("Argument missmatch, expect 0, got 1", function() return TouchGestureEventArgs.New(1) end)
fails("Argument missmatch, expect 0, got 1", function() return TouchGestureTap2EventArgs.New(a) end)

-- Every field keeps what is written to it.
local go = GameObject.New("Picked")
local writes = {
    { a, "FingerId", 3 }, { a, "TapCount", 2 },
    { a, "InitPosition", Vector2(1, 2) }, { a, "Position", Vector2(3, 4) }, { a, "DeltaPosition", Vector2(-5, 6) },
    { a, "InitTime", 1.5 }, { a, "ActionTime", 0.25 },
    { a, "RaycastObject", go }, { a, "IsDragging", true }, { a, "IsLongTap", true },
    { p, "eventArgs0_", a }, { p, "eventArgs1_", TouchGestureEventArgs.New() },
    { p, "InitTime", 2.5 }, { p, "ActionTime", 0.5 }, { p, "DeltaPinch", -3.5 }, { p, "DeltaAngle", 45 },
    { p, "InitOffset", Vector2(7, 8) }, { p, "Offset", Vector2(-9, 10) },
}
for _, w in ipairs(writes) do
    local object, field, value = w[1], w[2], w[3]
    object[field] = value
    local back = object[field]
    if type(value) == "userdata" and value.x ~= nil then
        assert(back.x == value.x and back.y == value.y, field)
    elseif type(value) == "userdata" then
        assert(rawequal(back, value), field .. " holds the object itself")
    else
        assert(back == value, field .. ": " .. tostring(back))
    end
end
assert(a.RaycastObject.name == "Picked")
assert(rawequal(p.eventArgs0_, a) and p.eventArgs0_.FingerId == 3)
assert(p.eventArgs1_.FingerId == 0)

-- nil clears the object fields.
a.RaycastObject = nil
p.eventArgs0_ = nil
assert(a.RaycastObject == nil and p.eventArgs0_ == nil)

-- A value of another kind is refused as the writer's second argument, and the field keeps its value.
local refused = {
    { a, "RaycastObject", 5, "GameObject" },
    { a, "RaycastObject", "Picked", "GameObject" },
    { a, "RaycastObject", a, "GameObject" },
    { a, "FingerId", "3", "Int32" },
    { a, "IsDragging", 1, "Bool" },
    { a, "Position", 5, "Vector2" },
    { a, "ActionTime", "soon", "Float" },
    { p, "eventArgs1_", 5, "TouchGestureEventArgs" },
    { p, "eventArgs1_", p, "TouchGestureEventArgs" },
    { p, "Offset", Vector3(1, 2, 3), "Vector2" },
}
for _, r in ipairs(refused) do
    local object, field, value, expected = r[1], r[2], r[3], r[4]
    local before = object[field]
    fails("Bad type of argument 2, expect '" .. expected .. "'", function() object[field] = value end)
    assert(rawequal(object[field], before) or object[field] == before or
           (type(before) == "userdata" and before.x ~= nil and object[field].x == before.x), field .. " kept")
end
assert(a.RaycastObject == nil and a.FingerId == 3 and a.IsDragging == true)
