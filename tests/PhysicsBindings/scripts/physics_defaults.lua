-- What the short forms hand the engine for the arguments they leave out: casts and checks skip the layer
-- that ignores raycasts and reach any distance, overlaps take every layer, boxes stand unturned.

-- A unit box at the origin on layer 2 (Ignore Raycast), another far along +z on layer 0.
local h = GameObject("hidden")
h.layer = 2
local hidden = h:AddComponent(BoxCollider.__id)
local f = GameObject("far")
f.transform.position = Vector3(0, 0, 1000)
local far = f:AddComponent(BoxCollider.__id)
Physics.SyncTransforms()

local o, d = Vector3(0, 0, -5), Vector3(0, 0, 1)
local ray = Ray(0, 0, -5, 0, 0, 1)
local origin = Vector3(0, 0, 0)
local small = Vector3(0.1, 0.1, 0.1)
local cases = {
    {"Raycast by points", true, Physics.Raycast(o, d)},
    {"Raycast by points within 10", false, Physics.Raycast(o, d, 10)},
    {"Raycast by points, every layer", true, Physics.Raycast(o, d, 10, -1)},
    {"Raycast by ray", true, Physics.Raycast(ray)},
    {"Raycast by ray within 10", false, Physics.Raycast(ray, 10)},
    {"Linecast", false, Physics.Linecast(o, Vector3(0, 0, 5))},
    {"Linecast, every layer", true, Physics.Linecast(o, Vector3(0, 0, 5), -1)},
    {"RaycastAll", 1, Physics.RaycastAll(ray).Length},
    {"RaycastAll, every layer", 2, Physics.RaycastAll(ray, 2000, -1).Length},
    {"SphereCastAll", 1, Physics.SphereCastAll(o, 0.1, d).Length},
    {"OverlapSphere", 1, Physics.OverlapSphere(origin, 0.1).Length},
    {"OverlapSphere, default layers", 0, Physics.OverlapSphere(origin, 0.1, -5).Length},
    {"CheckSphere", false, Physics.CheckSphere(origin, 0.1)},
    {"CheckSphere, every layer", true, Physics.CheckSphere(origin, 0.1, -1)},
    {"OverlapCapsule", 1, Physics.OverlapCapsule(Vector3(0, 0, -0.2), Vector3(0, 0, 0.2), 0.1).Length},
    {"CheckCapsule", false, Physics.CheckCapsule(Vector3(0, 0, -0.2), Vector3(0, 0, 0.2), 0.1)},
    {"OverlapBox", 1, Physics.OverlapBox(origin, small).Length},
    {"CheckBox", false, Physics.CheckBox(origin, small)},
    -- A flat box above the hidden one reaches down into it only when turned a quarter about x.
    {"OverlapBox unturned", 0, Physics.OverlapBox(Vector3(0, 0.8, 0), Vector3(0.1, 0.1, 0.5)).Length},
    {"OverlapBox turned", 1,
     Physics.OverlapBox(Vector3(0, 0.8, 0), Vector3(0.1, 0.1, 0.5), Quaternion(0.70710678, 0, 0, 0.70710678)).Length},
    {"BoxCast unturned", true, Physics.BoxCast(o, small, d)},
}
for _, case in ipairs(cases) do
    assert(case[3] == case[2], case[1] .. ": got " .. tostring(case[3]))
end
local met, hit = Physics.SphereCast(o, 0.1, d)
assert(met and hit.collider == far, "SphereCast passes over the hidden box to the far one")

-- 2D queries take any depth: the circle at (10, 0) stands at depth 2.
assert(Physics2D.OverlapPointAll(Vector2(10, 0)).Length == 1)
assert(Physics2D.OverlapPointAll(Vector2(10, 0), -5, 3).Length == 0)
assert(Physics2D.OverlapPointAll(Vector2(10, 0), -5, -10, 1).Length == 0)
assert(Physics2D.RaycastAll(Vector2(0, 0), Vector2(1, 0)).Length == 2)
assert(Physics2D.RaycastAll(Vector2(0, 0), Vector2(1, 0), 6).Length == 1)
