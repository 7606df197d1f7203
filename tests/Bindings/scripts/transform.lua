-- The transform's overload choice and its space conversions under a turned and scaled parent.
local parent = GameObject("parent").transform
local t = GameObject("t").transform
t:SetParent(parent, false)
parent.position = Vector3(10, 0, 0)
parent.eulerAngles = Vector3(0, 90, 0)
parent.localScale = Vector3(2, 2, 2)
t.localPosition = Vector3(1, 0, 0)
assert(nearV3(t.position, 10, 0, -2), "a local step turns and scales with the parent")
local back = t:InverseTransformPoint(t:TransformPoint(Vector3(1, 2, 3)))
assert(nearV3(back, 1, 2, 3), "point round trip")
assert(nearV3(parent:TransformPoint(1, 0, 0), parent:TransformPoint(Vector3(1, 0, 0)).x, 0, -2))
assert(nearV3(parent:TransformDirection(1, 0, 0), 0, 0, -1), "directions only turn")
assert(nearV3(parent:TransformVector(1, 0, 0), 0, 0, -2), "vectors turn and scale")
fails("Argument missmatch.", function() return parent:TransformPoint(1, 2) end)

-- Three integers pass the number tests of the three-angle form.
local r = GameObject("r").transform
r:Rotate(0, 90, 0)
assert(nearV3(r.eulerAngles, 0, 90, 0, 1e-3))
r:Rotate(Vector3(0, 1, 0), -90)
assert(nearV3(r.eulerAngles, 0, 0, 0, 1e-3))
fails("Argument missmatch.", function() r:Translate(Quaternion(0, 0, 0, 1)) end)
fails("Argument missmatch.", function() r:Translate(1, 2, 3, nil, 5) end)
r:Translate(Vector3(1, 0, 0), nil)
assert(nearV3(r.position, 1, 0, 0), "nil takes the relative-to form and passes no transform")

-- Turning to face: a Vector3 takes the position form, nil the target form, which the engine refuses.
r:LookAt(Vector3(1, 0, 5))
assert(nearV3(r.forward, 0, 0, 1))
fails("NullReferenceException", function() r:LookAt(nil) end)
r:LookAt(parent, Vector3(0, 1, 0))

-- Parents: nil detaches; a descendant is refused.
t.parent = nil
assert(t.parent == nil and t.root == t)
t.parent = parent
assert(t.parent == parent and t.root == parent and parent.hierarchyCount == 2)
fails("", function() parent:SetParent(t) end)
assert(parent.parent == nil)
parent:DetachChildren()
assert(parent.childCount == 0)

-- Siblings.
local a, b = GameObject("a").transform, GameObject("b").transform
a:SetParent(parent); b:SetParent(parent)
b:SetAsFirstSibling()
assert(b:GetSiblingIndex() == 0 and a:GetSiblingIndex() == 1)

-- Layout rectangles write their corners into the script's own array.
local rt = GameObject("rt"):AddComponent(RectTransform.__id)
rt.sizeDelta = Vector2(4, 2)
local corners = Array.New(Vector3.__id or 30, 4)
assert(select("#", rt:GetLocalCorners(corners)) == 0)
assert(nearV3(corners[0], -2, -1, 0) and nearV3(corners[2], 2, 1, 0))
fails("InvalidCast", function() rt:GetWorldCorners(Array.New(Vector2.__id or 28, 4)) end)
fails("", function() rt:GetWorldCorners(Array.New(Vector3.__id or 30, 3)) end)
assert(rt.drivenByObject == nil)
fails("Argument missmatch, expect 0, got 1", function() return RectTransform.New(1) end)

-- Each read of a position is a value of its own: changing a kept one moves nothing.
local kept = parent.position
kept.x = 99
assert(kept.x == 99 and nearV3(parent.position, 10, 0, 0), "a kept position is a copy")
assert(not rawequal(parent.position, parent.position) and parent.position == parent.position)
