-- Hits from the single-collider ray: pushed met or not, copies that belong to the script alone.

local ballObject = GameObject("ball")
ballObject.transform.position = Vector3(0, 0, 5)
local ball = ballObject:AddComponent(SphereCollider.__id)
ball.radius = 1

local met, hit = ball:Raycast(Ray(0, 0, 0, 0, 0, 1), 100)
assert(met == true and getmetatable(hit).__name == "RaycastHit")
assert(nearV3(hit.point, 0, 0, 4) and nearV3(hit.normal, 0, 0, -1) and near(hit.distance, 4))
assert(hit.triangleIndex == -1 and hit.colliderInstanceID == ball:GetInstanceID())
assert(hit.collider == ball and getmetatable(hit.collider).__name == "SphereCollider", "under its own kind")
assert(hit.transform == ballObject.transform)
local uv, uv2, lightmap = hit.textureCoord, hit.textureCoord2, hit.lightmapCoord
assert(uv.x == 0 and uv2.y == 0 and lightmap.x == 0)

local short, missHit = ball:Raycast(Ray(0, 0, 0, 0, 0, 1), 3)
assert(short == false and getmetatable(missHit).__name == "RaycastHit", "a miss still gives a hit")
assert(missHit.collider == nil and missHit.transform == nil and missHit.distance == 0)
local away = select("#", ball:Raycast(Ray(0, 0, 0, 0, 0, -1), 100))
assert(away == 2)

-- Two hits are independent, and writing one changes nothing in the engine.
local _, other = ball:Raycast(Ray(0, 0, 0, 0, 0, 1), 100)
hit.distance = 42
hit.point = Vector3(1, 2, 3)
hit.normal = Vector3(0, 1, 0)
hit.barycentricCoordinate = Vector3(0.2, 0.3, 0.5)
assert(near(hit.distance, 42) and nearV3(hit.point, 1, 2, 3) and nearV3(hit.normal, 0, 1, 0))
assert(nearV3(hit.barycentricCoordinate, 0.2, 0.3, 0.5))
assert(near(other.distance, 4) and nearV3(other.point, 0, 0, 4))
local _, again = ball:Raycast(Ray(0, 0, 0, 0, 0, 1), 100)
assert(near(again.distance, 4))

-- Read-only members and struct receivers.
fails("expect 'RaycastHit'", function() return getmetatable(hit).__index(nil, "distance") end)

-- A box is a collider wherever a collider is asked for.
local crate = GameObject("crate"):AddComponent(BoxCollider.__id)
crate.transform.position = Vector3(0, 0, -5)
Physics.SyncTransforms()
local met2, onBox = crate:Raycast(Ray(0, 0, 0, 0, 0, -1), 100)
assert(met2 and near(onBox.distance, 4.5) and getmetatable(onBox.collider).__name == "BoxCollider")
assert(Physics.GetIgnoreCollision(crate, ball) == false)
Physics.IgnoreCollision(crate, ball)
assert(Physics.GetIgnoreCollision(ball, crate) == true)
