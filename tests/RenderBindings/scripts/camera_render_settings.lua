-- The scene's render settings: static variables only, each reading the engine's current value.
assert(RenderSettings.fog == false and RenderSettings.fogEndDistance == 300 and RenderSettings.reflectionBounces == 1)
assert(RenderSettings.skybox == nil and RenderSettings.sun == nil and RenderSettings.customReflection == nil)
local values = {
    {"fog", true}, {"fogStartDistance", 5}, {"fogEndDistance", 50}, {"fogColor", Color(1, 0, 0, 1)},
    {"fogDensity", 0.25}, {"ambientSkyColor", Color(0, 0, 1, 1)}, {"ambientEquatorColor", Color(0, 1, 0, 1)},
    {"ambientGroundColor", Color(0.5, 0.5, 0, 1)}, {"ambientIntensity", 2}, {"ambientLight", Color(1, 1, 1, 1)},
    {"subtractiveShadowColor", Color(0, 0, 0, 1)}, {"reflectionIntensity", 0.5}, {"reflectionBounces", 3},
    {"defaultReflectionResolution", 256}, {"haloStrength", 0.75}, {"flareStrength", 0.5}, {"flareFadeSpeed", 6},
}
for _, v in ipairs(values) do
    RenderSettings[v[1]] = v[2]
    assert(RenderSettings[v[1]] == v[2], v[1])
end

-- Objects: a light is the sun, nil is none, and an object of another class is refused.
local sun = GameObject("sun"):AddComponent(Light.__id)
RenderSettings.sun = sun
assert(rawequal(RenderSettings.sun, sun))
fails("Bad type of argument 1, expect 'Light'", function() RenderSettings.sun = GameObject("eye"):AddComponent(Camera.__id) end)
fails("Bad type of argument 1, expect 'Light'", function() RenderSettings.sun = 5 end)
assert(rawequal(RenderSettings.sun, sun), "a refused value leaves the sun as it was")
fails("Bad type of argument 1, expect 'Float'", function() RenderSettings.fogDensity = "thick" end)
fails("Bad type of argument 1, expect 'Color'", function() RenderSettings.fogColor = Vector4(1, 1, 1, 1) end)
assert(RenderSettings.fogDensity == 0.25 and RenderSettings.fogColor == Color(1, 0, 0, 1))
