-- Reset gives every setting back as a new light has it, and keeps the light switched as it was.
local light = Light()
local fresh = Light()
local names = {"type", "spotAngle", "innerSpotAngle", "color", "colorTemperature", "useColorTemperature",
    "intensity", "bounceIntensity", "useBoundingSphereOverride", "boundingSphereOverride",
    "useViewFrustumForShadowCasterCull", "shadowCustomResolution", "shadowBias", "shadowNormalBias",
    "shadowNearPlane", "useShadowMatrixOverride", "shadowMatrixOverride", "range", "cullingMask",
    "renderingLayerMask", "shadows", "shadowStrength", "shadowResolution", "cookieSize", "renderMode"}
light.type = LightType.Directional
light.range = 99
light.shadows = LightShadows.Hard
light.shadowResolution = LightShadowResolution.Low
light.color = Color(1, 0, 0, 1)
light.cookie = LightFixtures.Texture()
light.layerShadowCullDistances = nil
light.enabled = false
fails("Argument missmatch, expect 1, got 2", function() light:Reset(true) end)
assert(light.range == 99, "a refused call changes nothing")
light:Reset()
for _, name in ipairs(names) do
    assert(light[name] == fresh[name], name .. " was not reset: " .. tostring(light[name]))
end
assert(light.cookie == nil and light.layerShadowCullDistances.Length == 32)
assert(light.shadowResolution == LightShadowResolution.FromQualitySettings)
assert(light.enabled == false)
