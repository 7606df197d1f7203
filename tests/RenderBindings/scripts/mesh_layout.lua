-- Vertex layout, blend shapes, bind poses and bone weights, the recalculations and the combining of meshes.
local V3, V2, M4 = Vector3.__id or 30, Vector2.__id or 28, Matrix4.__id or 34
local function array(id, items)
    local a = Array.New(id, #items)
    for i, v in ipairs(items) do a[i - 1] = v end
    return a
end

local mesh = Mesh()
assert(mesh.vertexAttributeCount == 0 and mesh.vertexBufferCount == 0 and mesh:GetVertexBufferStride(0) == 0)
mesh.vertices = array(V3, {Vector3(0, 0, 0), Vector3(1, 0, 0), Vector3(0, 1, 0)})
mesh.uv = array(V2, {Vector2(0, 0), Vector2(1, 0), Vector2(0, 1)})
mesh.triangles = array(Int32 and Int32.__id or 6, {0, 1, 2})
mesh:RecalculateNormals()
assert(nearV3(mesh.normals[0], 0, 0, 1), "the face's normal")
mesh:RecalculateTangents()
assert(nearV3(mesh.tangents[0], 1, 0, 0) and near(mesh.tangents[0].w, 1), "tangents follow the texture's u")
-- Positions, normals, tangents and one texture channel: 12 + 12 + 16 + 8 bytes on stream 0.
assert(mesh.vertexAttributeCount == 4 and mesh.vertexBufferCount == 1)
assert(mesh:GetVertexBufferStride(0) == 48 and mesh:GetVertexBufferStride(1) == 0)
fails("stream 4 is out of range", function() return mesh:GetVertexBufferStride(4) end)

-- Descriptors have no script form: they cross only inside the engine's containers.
local layout = mesh:GetVertexAttributes()
assert(layout.__type == "Array" and layout.Length == 4)
fails("Unkown type. type=VertexAttributeDescriptor", function() return layout[0] end)
local fill = mesh:GetVertexAttributes()
assert(mesh:GetVertexAttributes(fill) == 4, "the array form returns the count")
fails("NullReference", function() return mesh:GetVertexAttributes(nil) end)
fails("Argument missmatch.", function() return mesh:GetVertexAttributes(1) end)
fails("InvalidCast", function() return mesh:GetVertexAttributes(List.New(V3)) end)
-- Another mesh takes the layout and sizes its channels to the count.
local other = Mesh()
other:SetVertexBufferParams(5, layout)
assert(other.vertexCount == 5 and other.normals.Length == 5 and other.tangents.Length == 5 and other.uv.Length == 5)
assert(other.uv2.Length == 0 and other.vertexAttributeCount == 4 and other:GetVertexBufferStride(0) == 48)
fails("less vertices than", function() mesh.vertices = array(V3, {Vector3(0, 0, 0), Vector3(0, 0, 0)}) end)

-- Texture-density metrics: 1 until calculated; the triangle's surface over its texture area.
assert(near(mesh:GetUVDistributionMetric(0), 1))
mesh:RecalculateUVDistributionMetric(0, 0)
assert(near(mesh:GetUVDistributionMetric(0), 1), "a unit triangle on a unit texture triangle")
mesh.uv = array(V2, {Vector2(0, 0), Vector2(0.5, 0), Vector2(0, 0.5)})
mesh:RecalculateUVDistributionMetrics(0)
assert(near(mesh:GetUVDistributionMetric(0), 4) and near(mesh:GetUVDistributionMetric(1), 0))
fails("channel 9 is invalid", function() return mesh:GetUVDistributionMetric(9) end)

-- Blend shapes: frames of rising weight; the engine writes a frame's deltas into the script's arrays.
assert(mesh.blendShapeCount == 0 and mesh:GetBlendShapeIndex("smile") == -1)
local up = array(V3, {Vector3(0, 1, 0), Vector3(0, 1, 0), Vector3(0, 1, 0)})
mesh:AddBlendShapeFrame("smile", 50, up, nil, nil)
mesh:AddBlendShapeFrame("smile", 100, up, up, nil)
mesh:AddBlendShapeFrame("frown", 100, up, nil, up)
fails("must be greater than", function() mesh:AddBlendShapeFrame("smile", 80, up, nil, nil) end)
fails("vertex count 3", function() mesh:AddBlendShapeFrame("wink", 100, array(V3, {Vector3(0, 0, 0)}), nil, nil) end)
assert(mesh.blendShapeCount == 2 and mesh:GetBlendShapeName(1) == "frown" and mesh:GetBlendShapeIndex("frown") == 1)
assert(mesh:GetBlendShapeFrameCount(0) == 2 and near(mesh:GetBlendShapeFrameWeight(0, 1), 100))
assert(math.type(mesh:GetBlendShapeFrameCount(0)) == "integer")
local dv, dn, dt = Array.New(V3, 3), Array.New(V3, 3), Array.New(V3, 3)
dn[0] = Vector3(5, 5, 5)
mesh:GetBlendShapeFrameVertices(0, 1, dv, dn, dt)
assert(nearV3(dv[2], 0, 1, 0) and nearV3(dn[0], 0, 1, 0) and nearV3(dt[0], 0, 0, 0))
mesh:GetBlendShapeFrameVertices(0, 0, dv, nil, nil)
fails("out of bounds", function() mesh:GetBlendShapeName(2) end)
fails("out of bounds", function() mesh:GetBlendShapeFrameWeight(0, 2) end)
mesh:ClearBlendShapes()
assert(mesh.blendShapeCount == 0)

-- Bind poses as an array and into the script's list.
local identity = Matrix4(1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1)
mesh.bindposes = array(M4, {identity, identity})
assert(mesh.bindposeCount == 2 and mesh.bindposes.Length == 2)
local poses = List.New(M4)
mesh:GetBindposes(poses)
assert(poses.Count == 2)

-- The state operations.
mesh:MarkDynamic()
mesh:MarkModified()
assert(mesh.isReadable)
mesh:UploadMeshData(false)
assert(mesh.isReadable)
mesh:UploadMeshData(true)
assert(not mesh.isReadable)
mesh.bounds = Bounds(-1, -2, -3, 1, 2, 3)
assert(near(mesh.bounds.minY, -2) and near(mesh.bounds.maxZ, 3))
mesh:RecalculateBounds()
assert(near(mesh.bounds.minY, 0) and near(mesh.bounds.maxY, 1))
