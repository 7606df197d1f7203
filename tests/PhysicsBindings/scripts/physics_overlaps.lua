-- Overlaps, checks, penetration and closest points.

local a = GameObject("a")
local boxA = a:AddComponent(BoxCollider.__id)
local b = GameObject("b")
b.transform.position = Vector3(3, 0, 0)
local ballB = b:AddComponent(SphereCollider.__id)
local c = GameObject("c")
c.transform.position = Vector3(0, 0, 3)
c.layer = 8
local capsuleC = c:AddComponent(CapsuleCollider.__id)
Physics.SyncTransforms()

local function same(array, ...)
    local expected = {...}
    if array.Length ~= #expected then return false end
    for i, collider in ipairs(expected) do
        if array[i - 1] ~= collider then return false end
    end
    return true
end

-- Spheres: the array is of colliders under their own classes, by instance id.
local found = Physics.OverlapSphere(Vector3(0, 0, 0), 0.1)
assert(getmetatable(found).__name == "Array" and same(found, boxA))
assert(getmetatable(found[0]).__name == "BoxCollider")
assert(same(Physics.OverlapSphere(Vector3(1.5, 0, 0), 1.1), boxA, ballB))
assert(Physics.OverlapSphere(Vector3(1.5, 0, 0), 0.9).Length == 0)
assert(same(Physics.OverlapSphere(Vector3(0, 0, 1.5), 1.1, 256), capsuleC))
assert(same(Physics.OverlapSphere(Vector3(0, 0, 1.5), 1.1), boxA, capsuleC))
assert(Physics.CheckSphere(Vector3(3.4, 0, 0), 0.05) and not Physics.CheckSphere(Vector3(3.6, 0, 0), 0.05))
assert(not Physics.CheckSphere(Vector3(0, 0, 3), 0.1, 1) and Physics.CheckSphere(Vector3(0, 0, 3), 0.1, 256))
local results = Array.New(Collider.__id, 1)
assert(Physics.OverlapSphereNonAlloc(Vector3(1.5, 0, 0), 1.1, results) == 1 and results[0] == boxA)
results = Array.New(Collider.__id, 4)
assert(Physics.OverlapSphereNonAlloc(Vector3(1.5, 0, 0), 1.1, results, 1) == 2 and results[1] == ballB)
assert(results[2] == nil)
fails("Specified cast is not valid.", function() return Physics.OverlapSphereNonAlloc(Vector3(0, 0, 0), 1, Array.New(RaycastHit.__id, 1)) end)
fails("results", function() return Physics.OverlapSphereNonAlloc(Vector3(0, 0, 0), 1, nil) end)

-- Capsules and boxes.
assert(same(Physics.OverlapCapsule(Vector3(0, 0, 0), Vector3(3, 0, 0), 0.1), boxA, ballB))
assert(same(Physics.OverlapCapsule(Vector3(0, 0, 0), Vector3(0, 0, 3), 0.1, 256), capsuleC))
assert(Physics.CheckCapsule(Vector3(0, 2, 0), Vector3(3, 2, 0), 1.6) and not Physics.CheckCapsule(Vector3(0, 2, 0), Vector3(3, 2, 0), 1.4))
assert(Physics.CheckCapsule(Vector3(0, 0, 0), Vector3(0, 0, 3), 0.1, 256))
assert(Physics.OverlapCapsuleNonAlloc(Vector3(0, 0, 0), Vector3(3, 0, 0), 0.1, results) == 2)
assert(Physics.OverlapCapsuleNonAlloc(Vector3(0, 0, 0), Vector3(3, 0, 0), 0.1, results, 256) == 0)
-- A long thin box from inside the sphere to inside the capsule.
local turned = Quaternion(0, -0.3826834, 0, 0.9238795)
assert(same(Physics.OverlapBox(Vector3(1.5, 0, 0), Vector3(1.1, 0.1, 0.1)), boxA, ballB))
assert(Physics.OverlapBox(Vector3(1.5, 0, 1.5), Vector3(0.5, 0.5, 0.5)).Length == 0)
assert(same(Physics.OverlapBox(Vector3(1.5, 0, 1.5), Vector3(0.1, 0.1, 2), turned), ballB, capsuleC))
assert(same(Physics.OverlapBox(Vector3(1.5, 0, 1.5), Vector3(0.1, 0.1, 2), turned, 256), capsuleC))
assert(Physics.CheckBox(Vector3(0, 0.55, 0), Vector3(0.1, 0.1, 0.1)) and not Physics.CheckBox(Vector3(0, 0.7, 0), Vector3(0.1, 0.1, 0.1)))
assert(Physics.CheckBox(Vector3(1.5, 0, 1.5), Vector3(0.1, 0.1, 2), turned))
assert(not Physics.CheckBox(Vector3(1.5, 0, 1.5), Vector3(0.1, 0.1, 2), turned, 2))
assert(Physics.OverlapBoxNonAlloc(Vector3(1.5, 0, 0), Vector3(1.1, 0.1, 0.1), results) == 2)
assert(Physics.OverlapBoxNonAlloc(Vector3(1.5, 0, 1.5), Vector3(0.1, 0.1, 2), results, turned) == 2)
assert(Physics.OverlapBoxNonAlloc(Vector3(1.5, 0, 1.5), Vector3(0.1, 0.1, 2), results, turned, 256) == 1 and results[0] == capsuleC)
fails("Argument missmatch.", function() return Physics.OverlapBoxNonAlloc(Vector3(0, 0, 0), Vector3(1, 1, 1), turned, results) end)

-- Penetration: three values whatever the answer.
local identity = Quaternion(0, 0, 0, 1)
local overlapping, direction, distance = Physics.ComputePenetration(ballB, Vector3(0.9, 0, 0), identity, boxA, Vector3(0, 0, 0), identity)
assert(overlapping == true and nearV3(direction, 1, 0, 0, 1e-3) and near(distance, 0.1, 1e-3))
local apart = table.pack(Physics.ComputePenetration(ballB, Vector3(5, 0, 0), identity, boxA, Vector3(0, 0, 0), identity))
assert(apart.n == 3 and apart[1] == false and near(apart[3], 0))
fails("NullReferenceException", function() return Physics.ComputePenetration(nil, Vector3(0, 0, 0), identity, boxA, Vector3(0, 0, 0), identity) end)
fails("Argument missmatch, expect 6, got 5", function() return Physics.ComputePenetration(ballB, Vector3(0, 0, 0), identity, boxA, Vector3(0, 0, 0)) end)

-- Closest points on a collider placed where asked, its own pose aside.
assert(nearV3(Physics.ClosestPoint(Vector3(5, 0, 0), ballB, Vector3(0, 0, 0), identity), 0.5, 0, 0, 1e-3))
assert(nearV3(Physics.ClosestPoint(Vector3(0.1, 0, 0), ballB, Vector3(0, 0, 0), identity), 0.1, 0, 0), "inside")
assert(nearV3(Physics.ClosestPoint(Vector3(2, 2, 0), boxA, Vector3(0, 0, 0), Quaternion(0, 0, 0.3826834, 0.9238795)), 0.35355, 0.35355, 0, 1e-3))
assert(nearV3(ballB:ClosestPoint(Vector3(0, 0, 0)), 2.5, 0, 0, 1e-3))
assert(nearV3(capsuleC:ClosestPoint(Vector3(0, 5, 3)), 0, 1, 3, 1e-3), "the capsule's cap")
fails("NullReferenceException", function() return Physics.ClosestPoint(Vector3(0, 0, 0), nil, Vector3(0, 0, 0), identity) end)
