-- The module's constants, its settings, the collision switches and the steps.

assert(Physics.__type == "Physics")
assert(Physics.IgnoreRaycastLayer == 4 and Physics.DefaultRaycastLayers == -5 and Physics.AllLayers == -1)
for _, name in ipairs({"IgnoreRaycastLayer", "DefaultRaycastLayers", "AllLayers"}) do
    local ok = pcall(function() Physics[name] = 0 end)
    assert(Physics[name] ~= 0, name .. " has no writer")
end

-- Each setting keeps what a script writes.
local settings = {
    {"gravity", Vector3(0, -9.81, 0), Vector3(0, -3, 1)},
    {"defaultContactOffset", 0.01, 0.02},
    {"sleepThreshold", 0.005, 0.5},
    {"queriesHitTriggers", true, false},
    {"queriesHitBackfaces", false, true},
    {"bounceThreshold", 2, 3},
    {"defaultMaxDepenetrationVelocity", 10, 5},
    {"defaultSolverIterations", 6, 12},
    {"defaultSolverVelocityIterations", 1, 4},
    {"defaultMaxAngularSpeed", 7, 50},
    {"improvedPatchFriction", false, true},
    {"invokeCollisionCallbacks", true, false},
    {"autoSyncTransforms", false, true},
    {"reuseCollisionCallbacks", true, false},
    {"interCollisionDistance", 0.1, 0.3},
    {"interCollisionStiffness", 0.2, 0.7},
    {"interCollisionSettingsToggle", false, true},
    {"clothGravity", Vector3(0, -9.81, 0), Vector3(1, 2, 3)},
}
local function equal(a, b)
    if type(a) == "number" then return near(a, b) end
    if type(a) == "boolean" then return a == b end
    return nearV3(a, b.x, b.y, b.z)
end
for _, s in ipairs(settings) do
    local name, default, changed = s[1], s[2], s[3]
    assert(equal(Physics[name], default), name .. " default")
    Physics[name] = changed
    assert(equal(Physics[name], changed), name .. " written")
end
assert(math.type(Physics.defaultSolverIterations) == "integer")
fails("Bad type of argument 1", function() Physics.defaultSolverIterations = 2.5 end)
fails("Bad type of argument 1", function() Physics.gravity = 1 end)

-- With autoSyncTransforms on (set above), a moved collider is found where it now is.
local go = GameObject("mover")
go:AddComponent(BoxCollider.__id)
assert(Physics.Raycast(Ray(0, 0, -5, 0, 0, 1)))
go.transform.position = Vector3(10, 0, 0)
assert(not Physics.Raycast(Ray(0, 0, -5, 0, 0, 1)), "queries take up transforms at once")
Physics.autoSyncTransforms = false
go.transform.position = Vector3(0, 0, 0)
assert(not Physics.Raycast(Ray(0, 0, -5, 0, 0, 1)), "without it, the collider stays until a sync")
Physics.Simulate(0.02)
assert(Physics.Raycast(Ray(0, 0, -5, 0, 0, 1)), "a manual step takes up transforms")
go.transform.position = Vector3(10, 0, 0)
Physics.SyncTransforms()
assert(not Physics.Raycast(Ray(0, 0, -5, 0, 0, 1)))
fails("Argument missmatch, expect 1, got 0", function() Physics.Simulate() end)
fails("Argument missmatch, expect 0, got 1", function() Physics.SyncTransforms(1) end)

-- Layer and collider switches.
assert(Physics.GetIgnoreLayerCollision(3, 9) == false)
Physics.IgnoreLayerCollision(3, 9)
assert(Physics.GetIgnoreLayerCollision(9, 3) == true)
Physics.IgnoreLayerCollision(9, 3, false)
assert(Physics.GetIgnoreLayerCollision(3, 9) == false)
fails("between 0 and 31", function() Physics.IgnoreLayerCollision(3, 32) end)
fails("Argument missmatch.", function() Physics.IgnoreLayerCollision(3, 9, 1) end)
fails("Argument missmatch, expect 2, got 1", function() return Physics.GetIgnoreLayerCollision(3) end)
local one, two = BoxCollider.New(), SphereCollider.New()
Physics.IgnoreCollision(one, two, true)
assert(Physics.GetIgnoreCollision(two, one))
Physics.IgnoreCollision(one, two, false)
assert(not Physics.GetIgnoreCollision(one, two))
fails("Argument missmatch.", function() Physics.IgnoreCollision(one, two, 1) end)
fails("Argument missmatch.", function() Physics.IgnoreCollision(one, go) end)
fails("NullReferenceException", function() Physics.IgnoreCollision(one, nil) end)
fails("NullReferenceException", function() return Physics.GetIgnoreCollision(nil, two) end)

-- The broadphase regions and mesh bakes.
Physics.RebuildBroadphaseRegions(Bounds(-10, -10, -10, 10, 10, 10), 4)
fails("between 1 and 16", function() Physics.RebuildBroadphaseRegions(Bounds(-10, -10, -10, 10, 10, 10), 0) end)
Physics.BakeMesh(12345, true)
fails("Argument missmatch, expect 2, got 1", function() Physics.BakeMesh(1) end)
