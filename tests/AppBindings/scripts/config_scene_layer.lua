-- The constants keep their kinds: the depths are floats, the highest render order an integer.
assert(SceneLayer.INVALID_DEPTH == -1.0 and math.type(SceneLayer.INVALID_DEPTH) == "float")
assert(math.type(SceneLayer.DEPTH_BETWEEN_LAYER) == "float" and math.type(SceneLayer.DEPTH_PRECISION) == "float")
assert(SceneLayer.MAX_RENDER_ORDER == 99999 and math.type(SceneLayer.MAX_RENDER_ORDER) == "integer")
-- Single-precision values, pushed exactly.
assert(SceneLayer.DEPTH_BETWEEN_LAYER == 99.99900054931640625)
assert(SceneLayer.DEPTH_PRECISION == 0.001000000047497451305389404296875)

local terrain, character = LayerID.Terrain, LayerID.Character
local cases = {
    -- {function, arguments, expected}
    {"GetFarDepth", {terrain}, 900},
    {"GetFarDepth", {character}, 800},
    {"GetFarDepth", {LayerID.Default}, -1},
    {"GetFarDepth", {LayerID.UI}, -1},
    {"GetNearDepth", {terrain}, 800.0009765625},
    {"GetNearDepth", {character}, 700.0009765625},
    {"GetNearDepth", {LayerID.Water}, -1},
    {"GetDepth", {terrain, 0}, 900},
    {"GetDepth", {terrain, 1}, 899.9990234375},
    {"GetDepth", {terrain, 99999}, 800.0009765625},
    {"GetDepth", {character, 99999}, 700.0009765625},
    {"GetDepth", {terrain, 100000}, -1},
    {"GetDepth", {terrain, -1}, -1},
    {"GetDepth", {character, 100000}, -1},
    {"GetDepth", {character, -1}, -1},
    {"GetDepth", {LayerID.Default, 0}, -1},
    {"GetDepth", {LayerID.Default, 100000}, -1},
}
for _, c in ipairs(cases) do
    local got = SceneLayer[c[1]](table.unpack(c[2]))
    assert(got == c[3], string.format("%s(%s) gave %.10f, expected %.10f", c[1],
        table.concat(c[2], ", "), got, c[3]))
    assert(math.type(got) == "float")
end

fails("Argument missmatch, expect 2, got 1", function() return SceneLayer.GetDepth(terrain) end)
fails("Bad type of argument 1", function() return SceneLayer.GetFarDepth("Terrain") end)
