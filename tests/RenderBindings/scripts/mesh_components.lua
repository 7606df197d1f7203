-- Mesh filters and mesh renderers hand meshes over as the script's own objects.
local go = GameObject("drawn")
local filter = go:AddComponent(MeshFilter.__id)
local renderer = go:AddComponent(MeshRenderer.__id)
assert(filter.__type == "MeshFilter" and renderer.__type == "MeshRenderer")
assert(go:GetComponent(MeshFilter.__id) == filter)

assert(filter.sharedMesh == nil, "no mesh reads as nil")
local mesh = Mesh()
mesh.name = "quad"
filter.sharedMesh = mesh
assert(filter.sharedMesh == mesh, "the very mesh given")
-- The filter's own mesh is a copy of the shared one, made on first reading, and then the same each time.
local own = filter.mesh
assert(own ~= mesh and own.__type == "Mesh" and own.name == "quad Instance")
assert(filter.mesh == own and filter.sharedMesh == own)
filter.mesh = mesh
assert(filter.sharedMesh == mesh)
filter.sharedMesh = nil
assert(filter.sharedMesh == nil, "nil hands the filter no mesh")
local made = filter.mesh
assert(made ~= nil and made.vertexCount == 0, "reading the own mesh of an empty filter makes one")

assert(renderer.additionalVertexStreams == nil and renderer.enlightenVertexStream == nil)
renderer.additionalVertexStreams = mesh
renderer.enlightenVertexStream = own
assert(renderer.additionalVertexStreams == mesh and renderer.enlightenVertexStream == own)
renderer.additionalVertexStreams = nil
assert(renderer.additionalVertexStreams == nil)
assert(renderer.subMeshStartIndex == 0)
fails("read-only", function() renderer.subMeshStartIndex = 1 end)
fails("Bad type of argument 2", function() filter.sharedMesh = go end)
