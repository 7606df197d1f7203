-- Spheres, capsules and boxes swept through the world.

-- Two unit boxes: one at z 5 on the axis, one at z 10 moved 0.8 aside, so only a shape wider than 0.3 meets
-- both.
local near1 = GameObject("near")
near1.transform.position = Vector3(0, 0, 5)
local first = near1:AddComponent(BoxCollider.__id)
local far1 = GameObject("far")
far1.transform.position = Vector3(0.8, 0, 10)
local second = far1:AddComponent(BoxCollider.__id)
Physics.SyncTransforms()

local ray = Ray(0, 0, 0, 0, 0, 1)
local o, d = Vector3(0, 0, 0), Vector3(0, 0, 1)

-- SphereCast: the ray forms answer alone, the position forms also give the hit, met or not.
assert(select("#", Physics.SphereCast(ray, 0.5)) == 1 and Physics.SphereCast(ray, 0.5) == true)
local met, hit = Physics.SphereCast(o, 0.5, d)
assert(met == true and getmetatable(hit).__name == "RaycastHit" and hit.collider == first)
assert(near(hit.distance, 4, 1e-3) and nearV3(hit.normal, 0, 0, -1, 1e-3) and near(hit.point.z, 4.5, 1e-3))
local missed, none = Physics.SphereCast(o, 0.5, d, 3)
assert(missed == false and getmetatable(none).__name == "RaycastHit" and none.collider == nil)
assert(select("#", Physics.SphereCast(o, 0.5, d, 100, 2)) == 2 and Physics.SphereCast(o, 0.5, d, 100, 2) == false)
assert(Physics.SphereCast(ray, 0.5, 3) == false and Physics.SphereCast(ray, 0.5, 100, 1) == true)
fails("Argument missmatch.", function() return Physics.SphereCast(o, 0.5) end)

-- Every collider the sphere meets, nearest first; a thin one passes the far box by.
local wide = Physics.SphereCastAll(ray, 0.5)
assert(wide.Length == 2 and wide[0].collider == first and wide[1].collider == second)
assert(Physics.SphereCastAll(ray, 0.05).Length == 1)
assert(Physics.SphereCastAll(o, 0.5, d).Length == 2 and Physics.SphereCastAll(ray, 0.5, 6).Length == 1)
assert(Physics.SphereCastAll(o, 0.5, d, 6).Length == 1 and Physics.SphereCastAll(ray, 0.5, 100, 2).Length == 0)
assert(Physics.SphereCastAll(o, 0.5, d, 100, 1).Length == 2)
local hits = Array.New(RaycastHit.__id, 1)
assert(Physics.SphereCastNonAlloc(ray, 0.5, hits) == 1 and hits[0].collider == first)
hits = Array.New(RaycastHit.__id, 3)
assert(Physics.SphereCastNonAlloc(o, 0.5, d, hits) == 2 and hits[1].collider == second)
assert(Physics.SphereCastNonAlloc(ray, 0.5, hits, 6) == 1 and Physics.SphereCastNonAlloc(o, 0.5, d, hits, 6) == 1)
assert(Physics.SphereCastNonAlloc(ray, 0.5, hits, 100, 2) == 0 and Physics.SphereCastNonAlloc(o, 0.5, d, hits, 100, 1) == 2)

-- A sphere that starts inside a collider does not report it.
assert(Physics.SphereCastAll(Ray(0, 0, 5, 0, 0, 1), 0.5).Length == 1)

-- Capsules, from the centre of one cap to the other.
local p1, p2 = Vector3(-0.2, 0, 0), Vector3(0, 0, 0)
assert(Physics.CapsuleCast(p1, p2, 0.25, d) == true and Physics.CapsuleCast(p1, p2, 0.25, d, 4) == false)
assert(Physics.CapsuleCast(p1, p2, 0.25, d, 100, 2) == false)
local caps = Physics.CapsuleCastAll(p1, p2, 0.25, d)
assert(caps.Length == 1 and near(caps[0].distance, 4.25, 1e-3))
assert(Physics.CapsuleCastAll(p1, Vector3(1.2, 0, 0), 0.25, d).Length == 2)
assert(Physics.CapsuleCastAll(p1, p2, 0.25, d, 4).Length == 0 and Physics.CapsuleCastAll(p1, p2, 0.25, d, 100, 1).Length == 1)
assert(Physics.CapsuleCastNonAlloc(p1, p2, 0.25, d, hits) == 1)
assert(Physics.CapsuleCastNonAlloc(p1, p2, 0.25, d, hits, 4) == 0)
assert(Physics.CapsuleCastNonAlloc(p1, p2, 0.25, d, hits, 100, 2) == 0)

-- Boxes, turned or not; the results array comes before the orientation.
local half, turned = Vector3(0.5, 0.5, 0.5), Quaternion(0, 0, 0.3826834, 0.9238795)
assert(Physics.BoxCast(o, half, d) == true and Physics.BoxCast(o, half, d, turned) == true)
assert(Physics.BoxCast(o, half, d, turned, 3) == false and Physics.BoxCast(o, half, d, turned, 100, 2) == false)
local boxes = Physics.BoxCastAll(o, half, d)
assert(boxes.Length == 2 and near(boxes[0].distance, 4, 1e-3) and boxes[1].collider == second)
assert(Physics.BoxCastAll(o, Vector3(0.1, 0.1, 0.1), d).Length == 1 and Physics.BoxCastAll(o, half, d, turned).Length == 2)
assert(Physics.BoxCastAll(o, half, d, turned, 6).Length == 1 and Physics.BoxCastAll(o, half, d, turned, 100, 2).Length == 0)
assert(Physics.BoxCastNonAlloc(o, half, d, hits) == 2 and hits[0].collider == first)
assert(Physics.BoxCastNonAlloc(o, half, d, hits, turned) == 2 and Physics.BoxCastNonAlloc(o, half, d, hits, turned, 6) == 1)
assert(Physics.BoxCastNonAlloc(o, half, d, hits, turned, 100, 2) == 0)
fails("Argument missmatch.", function() return Physics.BoxCastNonAlloc(o, half, d, turned, hits) end)
fails("Specified cast is not valid.", function() return Physics.BoxCastNonAlloc(o, half, d, Array.New(Collider.__id, 1)) end)
