-- A sprite renderer's bounds: the sprite's own in the simple mode, its size around the sprite's pivot in the
-- sliced and tiled modes, carried through the transform. Expected boxes are worked out here by hand.
local texture = Texture2D.New(64, 64)
local cases = {
    -- pivot, draw mode, size, position, scale, expected centre, expected extents
    {Vector2(0.5, 0.5), SpriteDrawMode.Simple, Vector2(5, 3), Vector3(0, 0, 0), Vector3(1, 1, 1), {0, 0}, {0.16, 0.08}},
    {Vector2(0.5, 0.5), SpriteDrawMode.Sliced, Vector2(5, 3), Vector3(0, 0, 0), Vector3(1, 1, 1), {0, 0}, {2.5, 1.5}},
    {Vector2(0.5, 0.5), SpriteDrawMode.Tiled, Vector2(4, 2), Vector3(1, 2, 3), Vector3(1, 1, 1), {1, 2}, {2, 1}},
    {Vector2(0, 0), SpriteDrawMode.Sliced, Vector2(4, 2), Vector3(0, 0, 0), Vector3(1, 1, 1), {2, 1}, {2, 1}},
    {Vector2(1, 0.25), SpriteDrawMode.Tiled, Vector2(4, 8), Vector3(0, 0, 0), Vector3(1, 1, 1), {-2, 2}, {2, 4}},
    {Vector2(0, 0), SpriteDrawMode.Sliced, Vector2(4, 2), Vector3(10, 0, 0), Vector3(2, 3, 1), {14, 3}, {4, 3}},
    {Vector2(0.5, 0.5), SpriteDrawMode.Sliced, Vector2(0, 0), Vector3(0, 0, 0), Vector3(1, 1, 1), {0, 0}, {0, 0}},
}
for i, c in ipairs(cases) do
    local pivot, mode, size, position, scale, center, extents = table.unpack(c)
    local go = GameObject("sprite" .. i)
    local r = go:AddComponent(SpriteRenderer.__id)
    r.sprite = Sprite.Create(texture, Rect(0, 0, 32, 16), pivot)
    r.drawMode = mode
    r.size = size
    go.transform.position = position
    go.transform.localScale = scale
    local b, e = r.bounds, 1e-5
    assert(near(b.minX, center[1] - extents[1], e) and near(b.maxX, center[1] + extents[1], e), "case " .. i .. " x")
    assert(near(b.minY, center[2] - extents[2], e) and near(b.maxY, center[2] + extents[2], e), "case " .. i .. " y")
    assert(near(b.minZ, position.z, e) and near(b.maxZ, position.z, e), "case " .. i .. " z")
end
