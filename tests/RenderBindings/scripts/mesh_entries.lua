-- The entries of the mesh, mesh-filter, mesh-renderer and line-renderer classes as the expected surface
-- lists them: "f" a function, "ro" a read-only and "rw" a read-write variable, which takes back the value
-- it gives.
local mesh = Mesh()
assert(Mesh.__type == "Mesh" and mesh.__type == "Mesh" and Mesh.__id == mesh.__id)
checkSurface("Mesh", mesh, "Mesh")
-- Not bound: the index format's writer and the presence query of an attribute.
assert(mesh.SetIndexBufferParams == nil and mesh.HasVertexAttribute == nil)

-- Free components: no scene object, so none of the entries that reach one.
local free = "gameObject tag transform"
local filter = MeshFilter()
checkSurface("MeshFilter", filter, "MeshFilter", free)
local renderer = MeshRenderer()
checkSurface("MeshRenderer", renderer, "MeshRenderer", free)
local line = LineRenderer()
checkSurface("LineRenderer", line, "LineRenderer", free)
assert(line.GetPositions == nil, "positions are read one by one")

-- Every factory takes no argument, under "New" and as a call of the class.
for _, class in ipairs({Mesh, MeshFilter, MeshRenderer, LineRenderer}) do
    assert(class.New().__type == class.__type)
    fails("Argument missmatch, expect 0, got 1", function() return class.New(1) end)
    fails("Argument missmatch, expect 0, got 1", function() return class(1) end)
end
