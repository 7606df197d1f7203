-- Colliders made by their factories and on scene objects, their members, and the single-collider ray.

-- Factories: no arguments, no scene object, the class itself.
for _, class in ipairs({Collider, BoxCollider, CapsuleCollider, MeshCollider, SphereCollider}) do
    local made = class.New()
    assert(getmetatable(made).__name == class.__type, class.__type)
    assert(getmetatable(class()).__name == class.__type, "the call form makes one too")
    fails("Argument missmatch, expect 0, got 1", function() return class.New(1) end)
end
assert(RaycastHit.New == nil and RaycastHit.__id ~= nil and RaycastHit.__type == "RaycastHit")

local go = GameObject("crate")
local box = go:AddComponent(BoxCollider.__id)
assert(getmetatable(box).__name == "BoxCollider" and box.gameObject == go)
box.center = Vector3(0, 0.5, 0)
box.size = Vector3(2, 1, 2)
assert(nearV3(box.center, 0, 0.5, 0) and nearV3(box.size, 2, 1, 2))
assert(box.enabled and not box.isTrigger and near(box.contactOffset, 0.01))

-- The shared members work on every kind.
box.isTrigger = true
box.contactOffset = 0.05
box.hasModifiableContacts = true
box.providesContacts = true
box.layerOverridePriority = 3
assert(box.isTrigger and near(box.contactOffset, 0.05) and box.hasModifiableContacts and box.providesContacts)
assert(box.layerOverridePriority == 3)
box.isTrigger = false
local b = box.bounds
assert(near(b.minX, -1) and near(b.maxX, 1) and near(b.minY, 0) and near(b.maxY, 1), "bounds in the world")
local ok = pcall(function() box.bounds = Bounds(0, 0, 0, 9, 9, 9) end)
assert(near(box.bounds.maxX, 1), "bounds has no writer")

-- Closest points: on the shape, on its bounds, and the point itself inside.
assert(nearV3(box:ClosestPoint(Vector3(5, 0.5, 0)), 1, 0.5, 0))
assert(nearV3(box:ClosestPoint(Vector3(0, 0.5, 0)), 0, 0.5, 0), "inside")
assert(nearV3(box:ClosestPointOnBounds(Vector3(0, 7, 0)), 0, 1, 0))
fails("Argument missmatch, expect 2, got 1", function() return box:ClosestPoint() end)

-- Layer masks cross as "LayerMask" struct values, copied both ways.
local m1, m2 = box.excludeLayers, box.excludeLayers
assert(getmetatable(m1).__name == "LayerMask" and rawequal(m1, m2) == false and m1.value == m2.value)
m1.value = 8
assert(box.excludeLayers.value == 0, "a read mask is the script's own copy")
box.excludeLayers = m1
assert(box.excludeLayers.value == 8)
box.includeLayers = m1
assert(box.includeLayers.value == 8)
fails("expect 'LayerMask'", function() box.includeLayers = 8 end)
fails("expect 'LayerMask'", function() box.excludeLayers = nil end)

-- The kinds' own members.
local sphere = GameObject("ball"):AddComponent(SphereCollider.__id)
sphere.radius = 2
sphere.center = Vector3(1, 0, 0)
assert(near(sphere.radius, 2) and nearV3(sphere.center, 1, 0, 0))
local capsule = CapsuleCollider.New()
capsule.radius = 0.25
capsule.height = 3
capsule.direction = 2
capsule.center = Vector3(0, 1, 0)
assert(near(capsule.radius, 0.25) and near(capsule.height, 3) and capsule.direction == 2)
fails("direction is 0, 1 or 2", function() capsule.direction = 3 end)
assert(capsule.direction == 2, "a refused direction changes nothing")
capsule.enabled = false
assert(capsule.enabled == false, "a collider off the scene keeps its flag")
capsule.enabled = true
local mesh = MeshCollider.New()
assert(mesh.sharedMesh == nil and mesh.convex == false)
mesh.convex = true
assert(mesh.convex)
mesh.sharedMesh = nil

-- A collider off the scene has no bounds and its closest point is the point asked.
assert(near(capsule.bounds.maxX, 0) and near(capsule.bounds.minX, 0))
assert(nearV3(capsule:ClosestPoint(Vector3(3, 4, 5)), 3, 4, 5))

-- Counts and receivers.
fails("NullReferenceException", function() return box.Raycast(nil, Ray(0, 0, 0, 1, 0, 0), 10) end)
fails("Argument missmatch, expect 3, got 2", function() return box:Raycast(Ray(0, 5, 0, 0, -1, 0)) end)
