-- The rendering enumeration modules: their constants, in full, as plain integers.
local modules = {
    DepthTextureMode = {None = 0, Depth = 1, DepthNormals = 2, MotionVectors = 4},
    LightRenderMode = {Auto = 0, ForcePixel = 1, ForceVertex = 2},
    LightShadows = {None = 0, Hard = 1, Soft = 2},
    LightType = {Spot = 0, Directional = 1, Point = 2, Area = 3, Rectangle = 3, Disc = 4},
    LineAlignment = {View = 0, TransformZ = 1},
    LineTextureMode = {Stretch = 0, Tile = 1, DistributePerSegment = 2, RepeatPerSegment = 3, Static = 4},
    LightShadowResolution = {Low = 0, Medium = 1, High = 2, VeryHigh = 3, FromQualitySettings = -1},
    ShadowCastingMode = {Off = 0, On = 1, TwoSided = 2, ShadowsOnly = 3},
    SpriteDrawMode = {Simple = 0, Sliced = 1, Tiled = 2},
    SpriteMaskInteraction = {None = 0, VisibleInsideMask = 1, VisibleOutsideMask = 2},
    SpriteTileMode = {Continuous = 0, Adaptive = 1},
}
for module, constants in pairs(modules) do
    local holder = _G[module]
    assert(holder ~= nil, module .. " is not registered")
    for name, value in pairs(constants) do
        local got = holder[name]
        assert(math.type(got) == "integer", module .. "." .. name .. " is not an integer: " .. tostring(got))
        assert(got == value, module .. "." .. name .. " is " .. tostring(got) .. ", not " .. value)
    end
    -- Nothing but the constants: no type name, no functions.
    assert(holder.__type == nil and holder.__id == nil, module .. " holds more than its constants")
    local count, expected = 0, 0
    for _ in pairs(holder) do count = count + 1 end
    for _ in pairs(constants) do expected = expected + 1 end
    assert(count == expected, module .. " holds " .. count .. " entries, not " .. expected)
end

assert(LightType.Area == LightType.Rectangle)
assert(LightShadowResolution.FromQualitySettings < 0, "a negative integer, not its unsigned reading")
for _, value in pairs(DepthTextureMode) do assert(value ~= 3, "depth texture modes are single bits") end

-- A member taking an enumeration gives the plain integer back.
local sprite = GameObject("sprite"):AddComponent(SpriteRenderer.__id)
sprite.drawMode = SpriteDrawMode.Tiled
assert(math.type(sprite.drawMode) == "integer" and sprite.drawMode == 2)
