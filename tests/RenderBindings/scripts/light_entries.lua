-- The light's members: every variable takes back what it is given, the enumerations as plain integers
-- with no range check, and what a script sets is what the engine light holds.
local light = GameObject("Lamp"):AddComponent(Light.__id)
assert(light ~= nil and light.enabled == true, "a light is a behaviour")

local matrix = Matrix4(1, 0, 0, 1, 0, 1, 0, 2, 0, 0, 1, 3, 0, 0, 0, 1)
local cases = {
    {"type", LightType.Spot}, {"type", 7},
    {"spotAngle", 45.5}, {"innerSpotAngle", 12.25}, {"color", Color(0.25, 0.5, 0.75, 1)},
    {"colorTemperature", 4000}, {"useColorTemperature", true}, {"intensity", 2.5}, {"bounceIntensity", 0.5},
    {"useBoundingSphereOverride", true}, {"boundingSphereOverride", Vector4(1, 2, 3, 4)},
    {"useViewFrustumForShadowCasterCull", false}, {"shadowCustomResolution", 2048},
    {"shadowBias", 0.125}, {"shadowNormalBias", 0.75}, {"shadowNearPlane", 0.5},
    {"useShadowMatrixOverride", true}, {"shadowMatrixOverride", matrix}, {"range", 25},
    {"cullingMask", -2}, {"renderingLayerMask", 6}, {"shadows", LightShadows.Soft},
    {"shadowStrength", 0.5}, {"shadowResolution", LightShadowResolution.VeryHigh},
    {"shadowResolution", LightShadowResolution.FromQualitySettings}, {"cookieSize", 3},
    {"renderMode", LightRenderMode.ForceVertex}, {"renderMode", -5},
}
for _, case in ipairs(cases) do
    local name, value = case[1], case[2]
    light[name] = value
    assert(light[name] == value, name .. " reads " .. tostring(light[name]) .. " after " .. tostring(value))
end
assert(math.type(light.type) == "integer" and light.type == 7, "a kind outside the enumeration is kept")

-- A wrong kind fails in its read and leaves the old value.
fails("Bad type of argument 2", function() light.range = "far" end)
assert(light.range == 25)
fails("Bad type of argument 2", function() light.color = Vector3(1, 1, 1) end)
assert(light.color == Color(0.25, 0.5, 0.75, 1))
fails("Bad type of argument 2", function() light.type = 1.5 end)
assert(light.type == 7)

-- Read-only.
assert(light.commandBufferCount == 0)
fails("read-only", function() light.commandBufferCount = 3 end)

-- Functions take the light alone.
fails("Argument missmatch, expect 1, got 2", function() light:RemoveAllCommandBuffers(1) end)
light:RemoveAllCommandBuffers()
assert(light.commandBufferCount == 0)
