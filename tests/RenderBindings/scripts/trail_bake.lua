-- BakeMesh picks its form by count and kind; the ribbon has two vertices per position.
local trail = TrailRenderer.New()
trail:AddPosition(Vector3(0, 0, 0))
trail:AddPosition(Vector3(1, 0, 0))
trail:AddPosition(Vector3(2, 0, 0))
trail.startWidth = 2
trail.endWidth = 0
local mesh = Mesh.New()
local camera = GameObject("eye"):AddComponent(Camera.__id)

assert(select("#", trail:BakeMesh(mesh, false)) == 0)
assert(mesh.vertexCount == 6, "two vertices per position")
local v = mesh.vertices
assert(near(v[0].x, 0) and near(math.abs(v[0].y), 1) and near(v[0].y, -v[1].y), "the start is the start width across")
assert(nearV3(v[4], 2, 0, 0) and nearV3(v[5], 2, 0, 0), "the end narrows to the end width")
assert(mesh.triangles.Length == 12)

trail:Clear()
trail:BakeMesh(mesh, camera, true)
assert(mesh.vertexCount == 0, "the camera form, with nothing to draw")

local mismatches = {
    {trail, mesh, n = 2},
    {trail, mesh, camera, n = 3},
    {trail, mesh, 1, n = 3},
    {trail, mesh, camera, 1, n = 4},
    {trail, camera, true, n = 3},
    {trail, mesh, mesh, true, n = 4},
    {trail, n = 1},
    {trail, mesh, camera, true, false, n = 5},
    {GameObject("other"), mesh, true, n = 3},
    {Mesh.New(), mesh, true, n = 3},
}
for i, args in ipairs(mismatches) do
    fails("Argument missmatch.", function() trail.BakeMesh(table.unpack(args, 1, args.n)) end)
end

-- nil passes every object test: a nil mesh reaches the engine, a nil trail is a null reference.
fails("ArgumentNullException", function() trail:BakeMesh(nil, true) end)
fails("ArgumentNullException", function() trail:BakeMesh(nil, nil, false) end)
fails("NullReferenceException", function() trail.BakeMesh(nil, mesh, true) end)
trail:BakeMesh(mesh, nil, false)
