-- Raycast results are values: every read makes a new holder, writers change only their own holder.
local es = EventSystem.current
local data = PointerEventData.New(es)
data.position = Vector2(150, 150)
local results = List.New(RaycastResult.__id)
es:RaycastAll(data, results)

-- An element read from the list is a copy until it is stored back.
local copy = results[0]
copy.distance = 42
copy.sortingOrder = 7
assert(results[0].distance == 0 and results[0].sortingOrder == 0)
results[0] = copy
assert(results[0].distance == 42 and results[0].sortingOrder == 7)
copy.distance = 1
assert(results[0].distance == 42)

-- The event data's results: two reads are two holders.
local one = data.pointerCurrentRaycast
local two = data.pointerCurrentRaycast
assert(not rawequal(one, two))
one.distance = 5
assert(two.distance == 0 and data.pointerCurrentRaycast.distance == 0)
-- Writing the holder back copies it into the event data; later changes to the holder stay in it.
one.gameObject = results[0].gameObject
data.pointerCurrentRaycast = one
assert(data.pointerCurrentRaycast.distance == 5 and data.pointerCurrentRaycast.gameObject.name == "Target")
one.distance = 9
assert(data.pointerCurrentRaycast.distance == 5)
data.pointerPressRaycast = results[0]
assert(data.pointerPressRaycast.distance == 42 and data.pointerCurrentRaycast.distance == 5)

-- Every variable reads back what it took.
local r = data.pointerCurrentRaycast
for name, value in pairs({distance = 2.5, index = 3, depth = -4, sortingGroupID = 5, sortingGroupOrder = 6,
        sortingLayer = 7, sortingOrder = 8, displayIndex = 1}) do
    r[name] = value
    assert(r[name] == value, name)
end
r.worldPosition = Vector3(1, 2, 3)
r.worldNormal = Vector3(0, 0, -1)
r.screenPosition = Vector2(4, 5)
assert(r.worldPosition == Vector3(1, 2, 3) and r.worldNormal == Vector3(0, 0, -1) and r.screenPosition == Vector2(4, 5))
fails("Bad type of argument 2", function() r.depth = "deep" end)
fails("Bad type of argument 2, expect 'GameObject'", function() r.gameObject = r end)

-- No raycaster: not valid, an empty text, a nil module.
assert(r.module == nil and r.isValid == false and r:ToString() == "")
r.module = nil
-- Clearing empties the holder alone.
local kept = data.pointerPressRaycast
kept:Clear()
assert(kept.gameObject == nil and kept.distance == 0 and kept.worldPosition == Vector3(0, 0, 0))
assert(data.pointerPressRaycast.distance == 42)
fails("Argument missmatch, expect 1, got 2", function() kept:Clear(1) end)
