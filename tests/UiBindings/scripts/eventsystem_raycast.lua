-- What lies under a screen position: pointer event data for the current system, its position, and the
-- results of a raycast collected into the script's own list.
local es = EventSystem.current
assert(es ~= nil and es.gameObject.name == "EventSystem")
local data = PointerEventData.New(es)
data.position = Vector2(150, 150)
local results = List.New(RaycastResult.__id)
assert(es:RaycastAll(data, results) == nil)
assert(results.Count == 1, "one image under the point: " .. results.Count)
local hit = results[0]
assert(getmetatable(hit).__name == "RaycastResult")
assert(hit.gameObject.name == "Target" and getmetatable(hit.gameObject).__name == "GameObject")
assert(hit.isValid == true and hit.screenPosition == Vector2(150, 150) and hit.index == 0)
assert(hit.distance == 0 and hit.depth >= 0)
assert(string.find(hit:ToString(), "Name: Target", 1, true), hit:ToString())
-- The raycaster is the canvas's graphic raycaster, which has no script class.
fails("Unkown type. type=GraphicRaycaster", function() return hit.module end)

-- Somewhere else: the list is emptied, not appended to.
data.position = Vector2(700, 500)
es:RaycastAll(data, results)
assert(results.Count == 0)
data.position = Vector2(299, 199)
es:RaycastAll(data, results)
es:RaycastAll(data, results)
assert(results.Count == 1 and results[0].gameObject.name == "Target")

-- The pointer-over test answers from the input module, which has seen no pointer.
assert(es:IsPointerOverGameObject(0) == false)

-- Lists of other elements fail the conversion; other values fail the read of argument 3.
fails("InvalidCast", function() es:RaycastAll(data, List.New(GameObject.__id)) end)
fails("Bad type of argument 3, expect 'List'", function() es:RaycastAll(data, 5) end)
fails("Bad type of argument 3, expect 'List'", function() es:RaycastAll(data, data) end)
fails("NullReference", function() es:RaycastAll(data, nil) end)
fails("NullReference", function() es:RaycastAll(nil, results) end)
fails("Argument missmatch, expect 3, got 2", function() es:RaycastAll(data) end)
assert(results.Count == 1, "a failed call leaves the list as it was")
