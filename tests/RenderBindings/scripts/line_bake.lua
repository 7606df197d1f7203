-- Baking a line into a mesh: the forms by argument count, and the strip that results.
local V3 = Vector3.__id or 30
local line = LineRenderer()
local points = Array.New(V3, 3)
points[0] = Vector3(0, 0, 0); points[1] = Vector3(1, 0, 0); points[2] = Vector3(2, 0, 0)
line.positionCount = 3
line:SetPositions(points)
line.startWidth = 1
line.endWidth = 0.5
line.startColor = Color(1, 0, 0, 1)
line.endColor = Color(0, 0, 1, 1)

local mesh = Mesh()
assert(select("#", line:BakeMesh(mesh, false)) == 0)
-- Two vertices across each point, facing the view along +Z: the width lies along y.
assert(mesh.vertexCount == 6 and mesh.triangles.Length == 12)
local v = mesh.vertices
assert(nearV3(v[0], 0, 0.5, 0) and nearV3(v[1], 0, -0.5, 0), "half the start width either side")
assert(nearV3(v[4], 2, 0.25, 0) and nearV3(v[5], 2, -0.25, 0), "half the end width either side")
assert(near(mesh.colors[0].r, 1) and near(mesh.colors[5].b, 1) and near(mesh.colors[2].r, 0.5))
assert(near(mesh.uv[2].x, 0.5) and near(mesh.uv[3].y, 1), "stretched along the line")

-- A loop closes with one more pair of vertices on the first point.
line.loop = true
line:BakeMesh(mesh, true)
assert(mesh.vertexCount == 8 and mesh.triangles.Length == 18)

fails("Argument missmatch.", function() line:BakeMesh(mesh) end)
fails("Argument missmatch.", function() line:BakeMesh(mesh, 5, true) end)
fails("Argument missmatch.", function() line:BakeMesh(mesh, 1) end)
fails("Argument missmatch.", function() line:BakeMesh(line, true) end)
-- nil passes the mesh test and hands the engine no mesh.
fails("Parameter name: mesh", function() line:BakeMesh(nil, true) end)
fails("Parameter name: mesh", function() line:BakeMesh(nil, nil, true) end)
