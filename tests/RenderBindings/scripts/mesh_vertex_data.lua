-- Vertex channels through arrays, through the script's own lists and through ranges of them.
local V3, V2, V4, C, C32, I32 = Vector3.__id or 30, Vector2.__id or 28, Vector4.__id or 32, Color.__id or 20,
    Color32.__id or 21, 6
local function array(id, items)
    local a = Array.New(id, #items)
    for i, v in ipairs(items) do a[i - 1] = v end
    return a
end
local function list(id, items)
    local l = List.New(id)
    for _, v in ipairs(items) do l:Add(v) end
    return l
end

local mesh = Mesh()
assert(mesh.vertexCount == 0 and mesh.vertices.Length == 0 and mesh.subMeshCount == 1)
mesh.vertices = array(V3, {Vector3(0, 0, 0), Vector3(1, 0, 0), Vector3(0, 1, 0), Vector3(1, 1, 0)})
assert(mesh.vertexCount == 4 and nearV3(mesh.vertices[3], 1, 1, 0))

-- The engine fills the script's own list, replacing what it held; the list stays the script's object.
local into = list(V3, {Vector3(9, 9, 9)})
assert(select("#", mesh:GetVertices(into)) == 0, "the list form pushes nothing")
assert(into.Count == 4 and nearV3(into[1], 1, 0, 0) and nearV3(into[3], 1, 1, 0))

-- Setting from a list, whole or a range of it.
mesh:SetVertices(list(V3, {Vector3(0, 0, 0), Vector3(2, 0, 0), Vector3(0, 2, 0)}))
assert(mesh.vertexCount == 3 and nearV3(mesh.vertices[1], 2, 0, 0))
mesh:SetVertices(list(V3, {Vector3(5, 5, 5), Vector3(0, 0, 0), Vector3(3, 0, 0), Vector3(0, 3, 0), Vector3(7, 7, 7)}), 1, 3)
assert(mesh.vertexCount == 3 and nearV3(mesh.vertices[1], 3, 0, 0))
mesh:SetVertices(array(V3, {Vector3(0, 0, 0), Vector3(4, 0, 0), Vector3(0, 4, 0), Vector3(4, 4, 0)}), 0, 4)
assert(mesh.vertexCount == 4 and nearV3(mesh.vertices[3], 4, 4, 0))
fails("start 2 and length 3", function() mesh:SetVertices(array(V3, {Vector3(0, 0, 0), Vector3(0, 0, 0), Vector3(0, 0, 0)}), 2, 3) end)
assert(mesh.vertexCount == 4, "a refused range changes nothing")

-- Normals, tangents and colours: the list forms read and the range forms write.
mesh:SetNormals(array(V3, {Vector3(0, 0, 1), Vector3(0, 0, 1), Vector3(0, 0, 1), Vector3(0, 0, 1)}))
local normals = List.New(V3)
mesh:GetNormals(normals)
assert(normals.Count == 4 and nearV3(normals[2], 0, 0, 1))
mesh:SetTangents(list(V4, {Vector4(1, 0, 0, 1), Vector4(1, 0, 0, 1), Vector4(1, 0, 0, 1), Vector4(1, 0, 0, -1)}))
local tangents = List.New(V4)
mesh:GetTangents(tangents)
assert(tangents.Count == 4 and near(tangents[3].w, -1) and near(mesh.tangents[0].x, 1))
mesh:SetColors(list(C, {Color(1, 0, 0, 1), Color(0, 1, 0, 1), Color(0, 0, 1, 1), Color(1, 1, 1, 0)}), 0, 4)
local colors = List.New(C)
mesh:GetColors(colors)
assert(colors.Count == 4 and near(colors[1].g, 1) and near(colors[3].a, 0))
fails("same size as the Mesh.vertices", function() mesh:SetNormals(array(V3, {Vector3(0, 0, 0)})) end)
assert(mesh.normals.Length == 4, "a refused channel keeps the one before")

-- Colours in 32-bit form reach the same channel; the colour setters take Color containers.
local c32 = mesh.colors32
assert(c32.Length == 4 and c32[0].r == 255 and c32[0].g == 0)
mesh.colors32 = array(C32, {Color32(0, 0, 255, 255), Color32(0, 0, 255, 255), Color32(0, 0, 255, 255), Color32(0, 0, 255, 255)})
assert(near(mesh.colors[2].b, 1) and near(mesh.colors[2].r, 0))
fails("InvalidCast", function() mesh:SetColors(array(C32, {Color32(1, 2, 3, 4)})) end)

-- Eight texture channels: the variables and the channel forms name the same data.
local names = {"uv", "uv2", "uv3", "uv4", "uv5", "uv6", "uv7", "uv8"}
for channel, name in ipairs(names) do
    local u = channel / 10
    mesh:SetUVs(channel - 1, array(V2, {Vector2(u, 0), Vector2(u, 1), Vector2(u, 2), Vector2(u, 3)}))
    assert(mesh[name].Length == 4 and near(mesh[name][0].x, u), name)
end
mesh.uv3 = array(V2, {Vector2(7, 7), Vector2(7, 7), Vector2(7, 7), Vector2(7, 7)})
local uvs = List.New(V2)
mesh:GetUVs(2, uvs)
assert(uvs.Count == 4 and near(uvs[0].x, 7))
mesh:SetUVs(0, list(V2, {Vector2(9, 9), Vector2(0, 0), Vector2(1, 0), Vector2(0, 1), Vector2(1, 1)}), 1, 4)
assert(near(mesh.uv[3].x, 1) and near(mesh.uv[3].y, 1))
fails("channel 8 is invalid", function() mesh:SetUVs(8, List.New(V2)) end)
fails("channel -1 is invalid", function() mesh:GetUVs(-1, List.New(V2)) end)
fails("Argument missmatch.", function() mesh:SetUVs(0, List.New(V2), 0) end)

-- A container of another element kind passes the container test and fails the host's cast.
fails("InvalidCast", function() mesh:SetVertices(array(C, {Color(1, 1, 1, 1)})) end)
fails("InvalidCast", function() mesh:GetVertices(List.New(I32)) end)
fails("InvalidCast", function() mesh.vertices = array(V2, {Vector2(1, 1)}) end)
-- nil takes the list form and hands the engine no list: a failure, and the mesh keeps its vertices.
fails("NullReference", function() mesh:SetVertices(nil) end)
fails("NullReference", function() mesh:GetVertices(nil) end)
fails("Argument missmatch.", function() mesh:SetVertices(5) end)
assert(mesh.vertexCount == 4)
-- A nil receiver passes the receiver test and fails at the engine call.
fails("NullReference", function() return mesh.SetVertices(nil, List.New(V3)) end)
