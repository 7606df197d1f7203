-- Penetration of box, sphere and capsule pairs, and rays and casts against spheres and capsules, each against
-- an answer worked out here by hand (within 1e-5).
local identity = Quaternion(0, 0, 0, 1)
local s30, c30 = 0.5, math.sqrt(3) / 2
local turnZ45 = Quaternion(0, 0, math.sin(math.pi / 8), math.cos(math.pi / 8))
local turnY30 = Quaternion(0, math.sin(math.pi / 12), 0, math.cos(math.pi / 12))
local turnY90 = Quaternion(0, math.sqrt(0.5), 0, math.sqrt(0.5))
local placed = 0
local function collider(kind, setup, scale)
    placed = placed + 1
    local go = GameObject("shape" .. placed)
    -- Far apart where they stand: ComputePenetration places them where it is told.
    go.transform.position = Vector3(100 * placed, 1000, 0)
    if scale then go.transform.localScale = scale end
    local c = go:AddComponent(kind.__id)
    if setup then setup(c) end
    return c
end
local function capsule(radius, height, direction)
    return function(c) c.radius = radius; c.height = height; c.direction = direction end
end

local cube, cube2 = collider(BoxCollider), collider(BoxCollider)
local ball = collider(SphereCollider)                       -- radius 0.5
local upright = collider(CapsuleCollider, capsule(0.5, 2, 1)) -- axis y, core y in [-0.5, 0.5]
local lying = collider(CapsuleCollider, capsule(0.5, 2, 0))   -- axis x
local wide = collider(BoxCollider, nil, Vector3(2, 1, 1))     -- half size 1 along x
local big = collider(SphereCollider, nil, Vector3(2, 2, 2))   -- radius 1
local o = Vector3(0, 0, 0)
local r2, r3 = math.sqrt(0.5), math.sqrt(3)
local cases = {
    -- label, A, its position and rotation, B, its position and rotation, expected direction or false, distance
    {"face-aligned boxes", cube, o, identity, cube2, Vector3(0.8, 0, 0), identity, {-1, 0, 0}, 0.2},
    {"the shallowest face wins", cube, o, identity, cube2, Vector3(0.1, 0.7, 0.05), identity, {0, -1, 0}, 0.3},
    {"an edge into a face", cube, o, identity, cube2, Vector3(1.1, 0, 0), turnZ45, {-1, 0, 0}, r2 - 0.6},
    {"a turned box's edge", cube, o, identity, cube2, Vector3(1.1, 0, 0), turnY30, {-1, 0, 0}, 0.5 * (c30 + s30) - 0.6},
    {"a quarter turn changes nothing", cube, o, identity, cube2, Vector3(0.8, 0, 0), turnY90, {-1, 0, 0}, 0.2},
    {"boxes apart", cube, o, identity, cube2, Vector3(1.01, 0, 0), identity, false},
    {"a sphere at a box's corner", ball, Vector3(0.7, 0.7, 0.7), identity, cube, o, identity, {1 / r3, 1 / r3, 1 / r3}, 0.5 - 0.2 * r3},
    {"a sphere's centre inside a box", ball, Vector3(0.3, 0, 0), identity, cube, o, identity, {1, 0, 0}, 0.7},
    {"two spheres", ball, o, identity, ball, Vector3(0.3, 0.4, 0), identity, {-0.6, -0.8, 0}, 0.5},
    {"spheres that only touch", ball, o, identity, ball, Vector3(0.6, 0.8, 0), identity, false},
    {"crossed capsules", upright, o, identity, lying, Vector3(0, 0, 0.6), identity, {0, 0, -1}, 0.4},
    {"a capsule beside a box", upright, Vector3(0.9, 0, 0), identity, cube, o, identity, {1, 0, 0}, 0.1},
    {"a capsule's cap on a box", upright, Vector3(0, 1.3, 0), identity, cube, o, identity, {0, 1, 0}, 0.2},
    {"a scaled box", wide, o, identity, cube, Vector3(1.3, 0, 0), identity, {-1, 0, 0}, 0.2},
    {"a scaled sphere", big, o, identity, cube, Vector3(1.2, 0, 0), identity, {-1, 0, 0}, 0.3},
}
for _, c in ipairs(cases) do
    local label, a, pa, ra, b, pb, rb, direction, distance = table.unpack(c)
    local hit, d, depth = Physics.ComputePenetration(a, pa, ra, b, pb, rb)
    if direction then
        assert(hit, label .. ": overlapping")
        assert(nearV3(d, direction[1], direction[2], direction[3], 1e-5), label .. ": direction " .. tostring(d))
        assert(near(depth, distance, 1e-5), label .. ": distance " .. depth)
    else
        assert(not hit and depth == 0, label .. ": apart")
    end
end

-- Rays and casts: one collider per scene, placed where the case says.
local function only(kind, position, setup)
    local go = GameObject("target")
    go.transform.position = position
    local c = go:AddComponent(kind.__id)
    if setup then setup(c) end
    Physics.SyncTransforms()
    return go
end
local casts = {
    {"a ray offset from a sphere's centre", SphereCollider, o, function(c) c.radius = 2 end,
        function() return Physics.RaycastAll(Ray(-5, 1, 0, 1, 0, 0)) end,
        5 - r3, {-r3, 1, 0}, {-r3 / 2, 0.5, 0}},
    {"a ray into a capsule's side", CapsuleCollider, o, capsule(0.5, 3, 1),
        function() return Physics.RaycastAll(Ray(-5, 0.7, 0.3, 1, 0, 0)) end,
        4.6, {-0.4, 0.7, 0.3}, {-0.8, 0, 0.6}},
    {"a ray onto a capsule's cap", CapsuleCollider, o, capsule(0.5, 3, 1),
        function() return Physics.RaycastAll(Ray(0, 5, 0.3, 0, -1, 0)) end,
        3.6, {0, 1.4, 0.3}, {0, 0.8, 0.6}},
    {"a sphere cast onto a sphere", SphereCollider, o, function(c) c.radius = 2 end,
        function() return Physics.SphereCastAll(Vector3(-5, 1, 0), 0.5, Vector3(1, 0, 0)) end,
        5 - math.sqrt(5.25), {-math.sqrt(5.25) * 0.8, 0.8, 0}, {-math.sqrt(5.25) / 2.5, 0.4, 0}},
    {"a sphere cast onto a capsule", CapsuleCollider, o, capsule(0.5, 3, 1),
        function() return Physics.SphereCastAll(Vector3(-5, 0.3, 0.6), 0.5, Vector3(1, 0, 0)) end,
        5 - 0.8, {-0.4, 0.3, 0.3}, {-0.8, 0, 0.6}},
    {"a capsule cast onto a sphere", SphereCollider, Vector3(0, -1, 0), function(c) c.radius = 2 end,
        function() return Physics.CapsuleCastAll(Vector3(-5, 0, 0), Vector3(-5, 2, 0), 0.5, Vector3(1, 0, 0)) end,
        5 - math.sqrt(5.25), {-math.sqrt(5.25) * 0.8, -0.2, 0}, {-math.sqrt(5.25) / 2.5, 0.4, 0}},
    {"a capsule cast onto a capsule", CapsuleCollider, Vector3(0, -0.6, 0), capsule(0.5, 3, 2),
        function() return Physics.CapsuleCastAll(Vector3(-5, 0, 0), Vector3(-5, 2, 0), 0.5, Vector3(1, 0, 0)) end,
        4.2, {-0.4, -0.3, 0}, {-0.8, 0.6, 0}},
    {"a box cast face on onto a sphere", SphereCollider, o, function(c) c.radius = 1 end,
        function() return Physics.BoxCastAll(Vector3(-5, 0, 0), Vector3(0.5, 0.5, 0.5), Vector3(1, 0, 0)) end,
        3.5, {-1, 0, 0}, {-1, 0, 0}},
    {"a box's corner cast onto a sphere", SphereCollider, o, function(c) c.radius = 1 end,
        function() return Physics.BoxCastAll(Vector3(-5, 0.8, 0.8), Vector3(0.5, 0.5, 0.5), Vector3(1, 0, 0)) end,
        4.5 - math.sqrt(0.82), {-math.sqrt(0.82), 0.3, 0.3}, {-math.sqrt(0.82), 0.3, 0.3}},
    {"a box's edge cast onto a capsule's cap", CapsuleCollider, o, capsule(0.5, 3, 1),
        function() return Physics.BoxCastAll(Vector3(-5, 1.8, 0), Vector3(0.5, 0.5, 0.5), Vector3(1, 0, 0)) end,
        4.1, {-0.4, 1.3, 0}, {-0.8, 0.6, 0}},
}
for _, c in ipairs(casts) do
    local label, kind, position, setup, cast, distance, point, normal = table.unpack(c)
    local target = only(kind, position, setup)
    local hits = cast()
    assert(hits.Length == 1, label .. ": one hit, got " .. hits.Length)
    local hit = hits[0]
    assert(near(hit.distance, distance, 1e-5), label .. ": distance " .. hit.distance)
    assert(nearV3(hit.point, point[1], point[2], point[3], 1e-5), label .. ": point " .. tostring(hit.point))
    assert(nearV3(hit.normal, normal[1], normal[2], normal[3], 1e-5), label .. ": normal " .. tostring(hit.normal))
    UObject.DestroyImmediate(target)
end
