-- Rays and lines in every form, the arrays they give, and the script's arrays they fill.

-- Three boxes along +z at 5, 10 and 15; the last on layer 8.
local boxes = {}
for i, z in ipairs({5, 10, 15}) do
    local go = GameObject("box" .. i)
    go.transform.position = Vector3(0, 0, z)
    boxes[i] = go:AddComponent(BoxCollider.__id)
end
boxes[3].gameObject.layer = 8
Physics.SyncTransforms()

local ray = Ray(0, 0, 0, 0, 0, 1)
local o, d = Vector3(0, 0, 0), Vector3(0, 0, 1)
-- Each count and kind picks its form; results are one bool.
local cases = {
    {true, ray}, {true, o, d}, {false, ray, 4}, {true, ray, 4.6}, {false, o, d, 4},
    {true, ray, 100, 256}, {false, ray, 12, 256}, {true, o, d, 100, 1}, {false, o, d, 100, 2},
}
for i, case in ipairs(cases) do
    local results = table.pack(Physics.Raycast(table.unpack(case, 2)))
    assert(results.n == 1 and results[1] == case[1], "Raycast case " .. i)
end
fails("Argument missmatch.", function() return Physics.Raycast(ray, o) end)
fails("Argument missmatch.", function() return Physics.Raycast(o, d, 100, 1, 2) end)
fails("Argument missmatch.", function() return Physics.Raycast(o, d, 100, 2.5) end)
fails("Argument missmatch.", function() return Physics.Raycast() end)
assert(Physics.Linecast(Vector3(0, 0, 0), Vector3(0, 0, 4.6)) == true)
assert(Physics.Linecast(Vector3(0, 0, 0), Vector3(0, 0, 4.4)) == false)
assert(Physics.Linecast(Vector3(0, 0, 0), Vector3(0, 0, 20), 256) == true)
assert(Physics.Linecast(Vector3(0, 0, 0), Vector3(0, 0, 12), 256) == false)

-- Every hit, nearest first, as an array of hits.
local all = Physics.RaycastAll(ray)
assert(getmetatable(all).__name == "Array" and all.Length == 3)
for i = 0, 2 do
    local hit = all[i]
    assert(getmetatable(hit).__name == "RaycastHit" and hit.collider == boxes[i + 1], "hit " .. i)
    assert(near(hit.distance, 4.5 + 5 * i))
end
assert(Physics.RaycastAll(o, d).Length == 3 and Physics.RaycastAll(ray, 10).Length == 2)
assert(Physics.RaycastAll(o, d, 10).Length == 2, "a third integer is the distance")
assert(Physics.RaycastAll(ray, 100, 1).Length == 2 and Physics.RaycastAll(o, d, 100, 256).Length == 1)
fails("Argument missmatch.", function() return Physics.RaycastAll(ray, 1.5, 2.5) end)

-- The script's own array is filled in place, as many as fit, nearest first.
local two = Array.New(RaycastHit.__id, 2)
assert(Physics.RaycastNonAlloc(ray, two) == 2 and two[0].collider == boxes[1] and two[1].collider == boxes[2])
local four = Array.New(RaycastHit.__id, 4)
assert(Physics.RaycastNonAlloc(ray, four, 100) == 3 and four[2].collider == boxes[3])
assert(four[3].collider == nil, "elements past the count keep what they held")
assert(Physics.RaycastNonAlloc(o, d, four) == 3)
assert(Physics.RaycastNonAlloc(ray, four, 100, 256) == 1 and four[0].collider == boxes[3])
assert(Physics.RaycastNonAlloc(o, d, four, 7) == 1)
assert(Physics.RaycastNonAlloc(o, d, four, 100, 1) == 2)
local reused = Physics.RaycastAll(ray)
assert(Physics.RaycastNonAlloc(ray, reused, 7) == 1 and reused[0].collider == boxes[1] and reused[1].collider == boxes[2])
fails("Specified cast is not valid.", function() return Physics.RaycastNonAlloc(ray, Array.New(Collider.__id, 2)) end)
fails("results", function() return Physics.RaycastNonAlloc(ray, nil) end)
fails("Argument missmatch.", function() return Physics.RaycastNonAlloc(ray, 5) end)

-- A ray from inside a collider does not report it.
assert(Physics.RaycastAll(Ray(0, 0, 5, 0, 0, 1)).Length == 2)
-- Triggers follow the setting.
boxes[1].isTrigger = true
Physics.queriesHitTriggers = false
assert(Physics.RaycastAll(ray).Length == 2)
Physics.queriesHitTriggers = true
assert(Physics.RaycastAll(ray).Length == 3)
