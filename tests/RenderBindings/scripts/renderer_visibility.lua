-- isVisible: the renderer's bounds inside the frustum and culling mask of a camera that rendered. An
-- orthographic camera at the origin looking along +z: half height 5, half width 10 (aspect 2), depth from
-- 0.3 to 1000; the expected answers follow from those numbers alone.
local eye = GameObject("eye")
local cam = eye:AddComponent(Camera.__id)
cam.orthographic = true
cam.orthographicSize = 5
cam.aspect = 2
cam.nearClipPlane = 0.3
cam.farClipPlane = 1000
cam.cullingMask = -1 & ~(1 << 8)
local cases = {
    -- position, layer, local bounds' extents (nil: none), visible
    {Vector3(0, 0, 10), 0, nil, true},
    {Vector3(9.9, 4.9, 10), 0, nil, true},
    {Vector3(10.1, 0, 10), 0, nil, false},
    {Vector3(0, -5.1, 10), 0, nil, false},
    {Vector3(0, 0, -1), 0, nil, false},
    {Vector3(0, 0, 0.2), 0, nil, false},
    {Vector3(0, 0, 999), 0, nil, true},
    {Vector3(0, 0, 1001), 0, nil, false},
    {Vector3(0, 0, 10), 8, nil, false},
    {Vector3(10.5, 0, 10), 0, Vector3(1, 1, 1), true},
    {Vector3(11.5, 0, 10), 0, Vector3(1, 1, 1), false},
}
local renderers = {}
for i, c in ipairs(cases) do
    local go = GameObject("seen" .. i)
    go.transform.position = c[1]
    go.layer = c[2]
    local r = go:AddComponent(Renderer.__id)
    if c[3] then r.localBounds = Bounds(-c[3].x, -c[3].y, -c[3].z, c[3].x, c[3].y, c[3].z) end
    renderers[i] = r
    assert(not r.isVisible, "case " .. i .. ": no camera has rendered yet")
end
cam:Render()
for i, c in ipairs(cases) do
    assert(renderers[i].isVisible == c[4], "case " .. i .. " should be " .. tostring(c[4]))
end
visibilityProbe = renderers[1]
visibilityCamera = cam
