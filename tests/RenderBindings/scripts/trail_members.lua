-- A trail's settings: each takes back what it is given, as the engine keeps it.
local trail = TrailRenderer.New()
assert(trail ~= nil and trail.__type == "TrailRenderer" and trail.__id == TrailRenderer.__id)
assert(TrailRenderer().__type == "TrailRenderer", "the call form")
fails("Argument missmatch, expect 0, got 1", function() return TrailRenderer.New(1) end)

assert(near(trail.time, 5) and near(trail.startWidth, 1) and near(trail.endWidth, 1))
assert(near(trail.widthMultiplier, 1) and near(trail.minVertexDistance, 0.1))
assert(trail.autodestruct == false and trail.emitting == true and trail.generateLightingData == false)
assert(trail.numCornerVertices == 0 and trail.numCapVertices == 0 and trail.positionCount == 0)
assert(trail.textureMode == 0 and trail.alignment == 0 and trail.maskInteraction == 0)

local values = {
    {"time", 2.5}, {"startWidth", 0.25}, {"endWidth", 0.75}, {"widthMultiplier", 3},
    {"minVertexDistance", 0.5}, {"shadowBias", 0.125},
    {"autodestruct", true}, {"emitting", false}, {"generateLightingData", true},
    {"numCornerVertices", 4}, {"numCapVertices", 2},
    {"textureMode", LineTextureMode.Tile}, {"alignment", LineAlignment.TransformZ},
    {"maskInteraction", SpriteMaskInteraction.VisibleOutsideMask},
}
for _, v in ipairs(values) do
    local name, value = v[1], v[2]
    trail[name] = value
    assert(trail[name] == value, name .. " gives back " .. tostring(trail[name]))
end
assert(math.type(trail.numCornerVertices) == "integer" and math.type(trail.alignment) == "integer")

-- Enumerated settings are kept as written, also outside their modules.
trail.alignment = 7
assert(trail.alignment == 7)
trail.textureMode = -2
assert(trail.textureMode == -2)

trail.startColor = Color(1, 0, 0, 0.5)
trail.endColor = Color(0, 0, 1, 1)
assert(near(trail.startColor.r, 1) and near(trail.startColor.a, 0.5) and near(trail.endColor.b, 1))
trail.textureScale = Vector2(2, 0.5)
assert(near(trail.textureScale.x, 2) and near(trail.textureScale.y, 0.5))

fails("read-only", function() trail.positionCount = 3 end)
fails("Bad type of argument 2", function() trail.time = "long" end)
fails("Bad type of argument 2", function() trail.alignment = 1.5 end)
fails("Bad type of argument 2", function() trail.emitting = 1 end)
