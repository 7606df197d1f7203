-- The pointer event data: its variables, its own hovered list, its button and its queries.
local es = EventSystem.current
local data = PointerEventData.New(es)
assert(data.pointerId == -1 and data.pressure == 1 and data.useDragThreshold == true and data.button == 0)

local go, other = GameObject("go"), GameObject("other")
for _, name in ipairs({"pointerEnter", "rawPointerPress", "pointerDrag", "pointerClick"}) do
    assert(data[name] == nil, name)
    data[name] = go
    assert(data[name] == go, name)
end
for name, value in pairs({eligibleForClick = true, useDragThreshold = false, dragging = true, fullyExited = true,
        reentered = true, displayIndex = 2, pointerId = 4, clickCount = 3, clickTime = 1.5, pressure = 0.5,
        tangentialPressure = 0.25, altitudeAngle = 0.75, azimuthAngle = 2, twist = 0.125}) do
    data[name] = value
    assert(data[name] == value, name)
end
for _, name in ipairs({"position", "delta", "pressPosition", "scrollDelta", "tilt", "radius", "radiusVariance"}) do
    data[name] = Vector2(3, 4)
    assert(data[name] == Vector2(3, 4), name)
end

-- The press remembers the one before it.
assert(data.pointerPress == nil and data.lastPress == nil)
data.pointerPress = go
data.pointerPress = other
assert(data.pointerPress == other and data.lastPress == go)
assert(data.enterEventCamera == nil and data.pressEventCamera == nil)

-- Any integer is a button, named or not.
data.button = PointerEventData_InputButton.Middle
assert(data.button == 2)
data.button = 17
assert(data.button == 17 and math.type(data.button) == "integer")
fails("System.Enum", function() data.button = "left" end)

-- Moving and scrolling follow the deltas.
data.delta = Vector2(0, 0)
data.scrollDelta = Vector2(0, 0)
assert(data:IsPointerMoving() == false and data:IsScrolling() == false)
data.delta = Vector2(1, 0)
data.scrollDelta = Vector2(0, -1)
assert(data:IsPointerMoving() == true and data:IsScrolling() == true)
assert(string.find(data:ToString(), "<b>Position</b>: ", 1, true))

-- hovered is the event data's own list.
local hovered = data.hovered
assert(hovered.Count == 0)
hovered:Add(go)
assert(data.hovered.Count == 1 and data.hovered[0] == go)
data.hovered:Add(other)
assert(hovered.Count == 2)
local mine = List.New(GameObject.__id)
mine:Add(other)
data.hovered = mine
assert(data.hovered.Count == 1 and data.hovered[0] == other)
mine:Add(go)
assert(data.hovered.Count == 2)
fails("InvalidCast", function() data.hovered = List.New(Transform.__id) end)
fails("NullReference", function() data.hovered = nil end)
assert(data.hovered.Count == 2, "a refused list leaves the event data's own")

-- The base's variable, reached through the pointer's data.
data.selectedObject = go
assert(es.currentSelectedGameObject == go and data.selectedObject == go)
