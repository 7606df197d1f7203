-- The UI vertex stream conversions: the engine fills and clears the script's own lists, pushes nothing, and
-- refuses bad input before any list changes.
local V3, V4, C32, I32 = Vector3.__id or 30, Vector4.__id or 32, Color32.__id or 21, 6
local function lists()
    return List.New(V3), List.New(C32), List.New(V4), List.New(V4), List.New(V4), List.New(V4), List.New(V3),
        List.New(V4), List.New(I32)
end

-- Splitting a quad's six vertices: one entry per vertex in each stream, indices 0 to 5.
local quad = CanvasProbe.Quad()
local positions, colors, uv0, uv1, uv2, uv3, normals, tangents, indices = lists()
positions:Add(Vector3(9, 9, 9))
assert(select("#", CanvasRenderer.SplitUIVertexStreams(quad, positions, colors, uv0, uv1, uv2, uv3, normals,
    tangents, indices)) == 0, "nothing is pushed")
assert(positions.Count == 6 and indices.Count == 6, "the streams are replaced, not appended to")
assert(nearV3(positions[2], 1, 1, 0) and colors[1].g == 20 and near(uv0[2].x, 1) and near(uv1[2].y, 2))
assert(near(uv2[2].z, 3) and near(uv3[2].w, 4) and nearV3(normals[0], 0, 0, -1) and near(tangents[0].w, -1))
for i = 0, 5 do assert(indices[i] == i) end

-- The eight-list form has no uv2S and uv3S.
local p8, c8, u08, u18, _, _, n8, t8, i8 = lists()
CanvasRenderer.SplitUIVertexStreams(quad, p8, c8, u08, u18, n8, t8, i8)
assert(p8.Count == 6 and u18.Count == 6 and i8.Count == 6 and t8.Count == 6)

-- Creating: one vertex per index, replacing what the vertex list held.
local made = CanvasProbe.Quad()
local order = List.New(I32)
for _, i in ipairs({0, 1, 2}) do order:Add(i) end
CanvasRenderer.CreateUIVertexStream(made, positions, colors, uv0, uv1, uv2, uv3, normals, tangents, order)
assert(made.Count == 3 and nearV3(CanvasProbe.Position(made, 2), 1, 1, 0))
assert(near(CanvasProbe.UV(made, 2, 3).w, 4) and CanvasProbe.Color(made, 1).g == 20)
CanvasRenderer.CreateUIVertexStream(made, p8, c8, u08, u18, n8, t8, i8)
assert(made.Count == 6 and near(CanvasProbe.UV(made, 2, 2).z, 0), "the eight-list form leaves uv2 at zero")
assert(near(CanvasProbe.UV(made, 2, 1).y, 2))

-- Streams may be empty (each vertex takes the default) but not of another length.
local onlyPositions = List.New(V3)
onlyPositions:Add(Vector3(1, 2, 3))
local zero = List.New(I32)
zero:Add(0)
zero:Add(0)
local fresh = CanvasProbe.Vertices()
local e3, ec, e0, e1, _, _, en, et = lists()
CanvasRenderer.CreateUIVertexStream(fresh, onlyPositions, ec, e0, e1, en, et, zero)
assert(fresh.Count == 2 and nearV3(CanvasProbe.Position(fresh, 1), 1, 2, 3) and CanvasProbe.Color(fresh, 0).a == 255)
assert(nearV3(CanvasProbe.Normal(fresh, 0), 0, 0, -1) and near(CanvasProbe.Tangent(fresh, 0).x, 1))
local short = List.New(C32)
short:Add(Color32(1, 2, 3, 4))
short:Add(Color32(1, 2, 3, 4))
fails("colors holds 2 entries for 1 positions", function()
    CanvasRenderer.CreateUIVertexStream(fresh, onlyPositions, short, e0, e1, en, et, zero)
end)
local far = List.New(I32)
far:Add(1)
fails("Index 1 at 0 names no position of 1", function()
    CanvasRenderer.CreateUIVertexStream(fresh, onlyPositions, ec, e0, e1, en, et, far)
end)
assert(fresh.Count == 2, "a refused stream leaves the vertices as they were")

-- Adding appends every vertex's attributes and leaves indices to the caller.
local ap, ac, a0, a1, a2, a3, an, at = lists()
ap:Add(Vector3(7, 7, 7))
assert(select("#", CanvasRenderer.AddUIVertexStream(quad, ap, ac, a0, a1, a2, a3, an, at)) == 0)
assert(ap.Count == 7 and nearV3(ap[0], 7, 7, 7) and nearV3(ap[3], 1, 1, 0) and a3.Count == 6)
CanvasRenderer.AddUIVertexStream(quad, ap, ac, a0, a1, an, at)
assert(ap.Count == 13 and a0.Count == 12 and a3.Count == 6, "the seven-list form leaves uv2S and uv3S out")
assert(quad.Count == 6, "the vertex list is only read")

-- The forms are chosen by count; any other count is no form at all.
local p, c, u0, u1, u2, u3, n, t, i = lists()
local countCases = {
    {"split with nine", function() CanvasRenderer.SplitUIVertexStreams(quad, p, c, u0, u1, u2, n, t, i) end},
    {"create with nine", function() CanvasRenderer.CreateUIVertexStream(quad, p, c, u0, u1, u2, n, t, i) end},
    {"add with eight", function() CanvasRenderer.AddUIVertexStream(quad, p, c, u0, u1, u2, n, t) end},
    {"split with a number", function() CanvasRenderer.SplitUIVertexStreams(quad, p, c, u0, u1, 5, t, i) end},
}
for _, case in ipairs(countCases) do
    local ok, err = pcall(case[2])
    assert(not ok and tostring(err):find("Argument missmatch.", 1, true), case[1] .. ": " .. tostring(err))
end

-- A list of another element type passes the tests and then fails its read, before any list changes.
p:Add(Vector3(4, 4, 4))
local wrong = {
    {"positions of Vector4", function() CanvasRenderer.SplitUIVertexStreams(quad, List.New(V4), c, u0, u1, n, t, i) end},
    {"vertices of Vector3", function() CanvasRenderer.SplitUIVertexStreams(p, p, c, u0, u1, n, t, i) end},
    {"indices of Vector3", function() CanvasRenderer.SplitUIVertexStreams(quad, p, c, u0, u1, n, t, List.New(V3)) end},
    {"colors of Vector4", function() CanvasRenderer.AddUIVertexStream(quad, p, u0, u0, u1, n, t) end},
}
for _, case in ipairs(wrong) do
    local ok, err = pcall(case[2])
    assert(not ok and tostring(err):find("InvalidCast", 1, true), case[1] .. ": " .. tostring(err))
end
assert(p.Count == 1 and c.Count == 0 and i.Count == 0, "no list changed")
fails("NullReferenceException", function() CanvasRenderer.SplitUIVertexStreams(quad, nil, c, u0, u1, n, t, i) end)
assert(c.Count == 0)
