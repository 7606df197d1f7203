-- The entries of the mesh, mesh-filter, mesh-renderer and line-renderer classes by name and access: "f" a
-- function, "ro" a read-only and "rw" a read-write variable, which takes back the value it gives.
local function check(label, holder, list, kind) checkEntries(label, holder, entryNames(list, kind)) end

local mesh = Mesh()
assert(Mesh.__type == "Mesh" and mesh.__type == "Mesh" and Mesh.__id == mesh.__id)
check("Mesh", mesh, "vertexBufferCount blendShapeCount bindposeCount isReadable vertexCount vertexAttributeCount", "ro")
check("Mesh", mesh, "bindposes subMeshCount bounds vertices normals tangents uv uv2 uv3 uv4 uv5 uv6 uv7 uv8 colors colors32 triangles boneWeights", "rw")
check("Mesh", mesh, [[GetVertexBufferStride ClearBlendShapes GetBlendShapeName GetBlendShapeIndex
    GetBlendShapeFrameCount GetBlendShapeFrameWeight GetBlendShapeFrameVertices AddBlendShapeFrame MarkModified
    GetUVDistributionMetric GetVertices SetVertices GetNormals SetNormals GetTangents SetTangents GetColors SetColors
    SetUVs GetUVs GetVertexAttributes SetVertexBufferParams GetTriangles GetIndices GetIndexStart GetIndexCount
    GetBaseVertex SetTriangles GetBindposes GetBoneWeights Clear RecalculateBounds RecalculateNormals
    RecalculateTangents RecalculateUVDistributionMetric RecalculateUVDistributionMetrics MarkDynamic UploadMeshData
    Optimize OptimizeIndexBuffers OptimizeReorderVertexBuffer CombineMeshes]], "f")
-- Not bound: the index format's writer and the presence query of an attribute.
assert(mesh.SetIndexBufferParams == nil and mesh.HasVertexAttribute == nil)

local filter = MeshFilter()
check("MeshFilter", filter, "sharedMesh mesh", "rw")
local renderer = MeshRenderer()
check("MeshRenderer", renderer, "additionalVertexStreams enlightenVertexStream", "rw")
check("MeshRenderer", renderer, "subMeshStartIndex", "ro")
local line = LineRenderer()
check("LineRenderer", line, [[startWidth endWidth widthMultiplier numCornerVertices numCapVertices useWorldSpace loop
    startColor endColor positionCount textureScale shadowBias generateLightingData textureMode alignment
    maskInteraction]], "rw")
check("LineRenderer", line, "SetPosition GetPosition Simplify BakeMesh SetPositions", "f")
assert(line.GetPositions == nil, "positions are read one by one")

-- Every factory takes no argument, under "New" and as a call of the class.
for _, class in ipairs({Mesh, MeshFilter, MeshRenderer, LineRenderer}) do
    assert(class.New().__type == class.__type)
    fails("Argument missmatch, expect 0, got 1", function() return class.New(1) end)
    fails("Argument missmatch, expect 0, got 1", function() return class(1) end)
end
