-- Sub-meshes: the forms of setting and reading triangles and indices, index ranges and base vertices.
local V3, I32 = Vector3.__id or 30, 6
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
local function same(container, expected, label)
    local n = container.Length or container.Count
    assert(n == #expected, label .. ": " .. n .. " items, expected " .. #expected)
    for i, v in ipairs(expected) do
        assert(container[i - 1] == v, label .. "[" .. (i - 1) .. "] is " .. tostring(container[i - 1]))
    end
end

local mesh = Mesh()
mesh.vertices = array(V3, {Vector3(0, 0, 0), Vector3(1, 0, 0), Vector3(0, 1, 0), Vector3(1, 1, 0),
                           Vector3(2, 0, 0), Vector3(2, 1, 0), Vector3(3, 3, 3)})
mesh.triangles = array(I32, {0, 1, 2})
same(mesh.triangles, {0, 1, 2}, "triangles")
local b = mesh.bounds
assert(near(b.maxX, 1) and near(b.maxY, 1) and near(b.minX, 0), "setting triangles recalculates the bounds")

mesh.subMeshCount = 4
assert(mesh.subMeshCount == 4)
-- Each count of arguments has an array form and a list form, tried in that order.
mesh:SetTriangles(array(I32, {1, 3, 2}), 1)
mesh:SetTriangles(list(I32, {0, 1, 2}), 2, false)
mesh:SetTriangles(array(I32, {0, 1, 2}), 3, true, 3)
same(mesh:GetTriangles(1), {1, 3, 2}, "sub-mesh 1")
same(mesh:GetTriangles(3), {3, 4, 5}, "the base vertex is added by default")
same(mesh:GetTriangles(3, false), {0, 1, 2}, "without the base vertex")
same(mesh:GetIndices(3, true), {3, 4, 5}, "indices")
mesh:SetTriangles(list(I32, {9, 9, 1, 3, 5, 9}), 2, 3, 2, true, 0)
same(mesh:GetTriangles(2), {1, 3, 5}, "a range of a list")
mesh:SetTriangles(array(I32, {0, 1, 2, 2, 1, 3}), 0, 6, 0, false, 0)
same(mesh:GetTriangles(0), {0, 1, 2, 2, 1, 3}, "a range of an array")
fails("Argument missmatch.", function() mesh:SetTriangles(array(I32, {0, 1, 2}), 0, 3, 0, true) end)
fails("Argument missmatch.", function() mesh:SetTriangles(array(I32, {0, 1, 2})) end)
fails("referencing out of bounds", function() mesh:SetTriangles(array(I32, {0, 1, 2}), 3, true, 5) end)
fails("multiple of 3", function() mesh:SetTriangles(array(I32, {0, 1}), 1) end)
fails("out of bounds: 4", function() mesh:SetTriangles(array(I32, {0, 1, 2}), 4) end)
same(mesh:GetTriangles(1), {1, 3, 2}, "a refused change leaves the sub-mesh")

-- The index ranges: sub-meshes lie one after the other in the index buffer.
local ranges = {{0, 6, 0}, {6, 3, 0}, {9, 3, 0}, {12, 3, 3}}
for submesh, r in ipairs(ranges) do
    local s = submesh - 1
    assert(mesh:GetIndexStart(s) == r[1] and mesh:GetIndexCount(s) == r[2] and mesh:GetBaseVertex(s) == r[3],
        "ranges of sub-mesh " .. s)
    assert(math.type(mesh:GetIndexStart(s)) == "integer")
end
same(mesh.triangles, {0, 1, 2, 2, 1, 3, 1, 3, 2, 1, 3, 5, 3, 4, 5}, "all triangles with their base vertices")

-- The list forms fill the script's list; (nil, 0) takes the list form, since nil fails the integer test.
local into = list(I32, {42})
assert(select("#", mesh:GetTriangles(into, 3)) == 0)
same(into, {3, 4, 5}, "filled list")
mesh:GetIndices(into, 3, false)
same(into, {0, 1, 2}, "filled list without the base vertex")
fails("NullReference", function() mesh:GetTriangles(nil, 0) end)
local got = mesh:GetTriangles(0, true)
assert(got.__type == "Array" and got.Length == 6)
fails("Argument missmatch.", function() mesh:GetTriangles(0, 1) end)
fails("InvalidCast", function() mesh:GetTriangles(List.New(V3), 0) end)
-- nil with an integer takes the array form of setting, which gets no array.
fails("NullReference", function() mesh:SetTriangles(nil, 0) end)
same(mesh:GetTriangles(0), {0, 1, 2, 2, 1, 3}, "a failed set changes nothing")

-- Clearing keeps one empty sub-mesh.
mesh:Clear()
assert(mesh.vertexCount == 0 and mesh.subMeshCount == 1 and mesh.triangles.Length == 0)
mesh:Clear(false)
fails("Argument missmatch.", function() mesh:Clear(1) end)
fails("may not be negative", function() mesh.subMeshCount = -1 end)
