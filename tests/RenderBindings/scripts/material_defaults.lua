-- A new material holds its shader's declared defaults; HasProperty asks the shader; a change of shader keeps
-- the values of what both declare. Expected values are the built-in shaders' declared defaults.
local id = Shader.PropertyToID
local cases = {
    -- shader, property, reader, expected
    {"Standard", "_Color", "GetColor", Color(1, 1, 1, 1)},
    {"Standard", "_Glossiness", "GetFloat", 0.5},
    {"Standard", "_Cutoff", "GetFloat", 0.5},
    {"Standard", "_Metallic", "GetFloat", 0},
    {"Standard", "_GlossMapScale", "GetFloat", 1},
    {"Standard", "_BumpScale", "GetFloat", 1},
    {"Standard", "_Parallax", "GetFloat", 0.02},
    {"Standard", "_OcclusionStrength", "GetFloat", 1},
    {"Standard", "_EmissionColor", "GetColor", Color(0, 0, 0, 1)},
    {"Standard", "_SrcBlend", "GetFloat", 1},
    {"Standard", "_DstBlend", "GetFloat", 0},
    {"Standard", "_ZWrite", "GetFloat", 1},
    {"Unlit/Color", "_Color", "GetColor", Color(1, 1, 1, 1)},
    {"Sprites/Default", "_Color", "GetColor", Color(1, 1, 1, 1)},
    {"Sprites/Default", "_Flip", "GetVector", Vector4(1, 1, 1, 1)},
    {"UI/Default", "_StencilComp", "GetFloat", 8},
    {"UI/Default", "_StencilReadMask", "GetFloat", 255},
    {"UI/Default", "_ColorMask", "GetFloat", 15},
}
for _, c in ipairs(cases) do
    local shaderName, property, reader, expected = table.unpack(c)
    local m = Material(Shader.Find(shaderName))
    local label = shaderName .. " " .. property
    local value = m[reader](m, property)
    if type(expected) == "number" then
        assert(near(value, expected, 1e-6), label .. ": " .. tostring(value))
    else
        assert(value == expected, label .. ": " .. tostring(value))
    end
    assert(m:HasProperty(property) and m:HasProperty(id(property)), label .. " is declared")
end

local standard = Material(Shader.Find("Standard"))
assert(standard.color == Color(1, 1, 1, 1), "the main colour is the declared default")
assert(standard.mainTexture == nil and standard:HasTexture("_MainTex"), "a texture property holds no texture")
assert(standard.mainTextureScale == Vector2(1, 1) and standard.mainTextureOffset == Vector2(0, 0))
assert(not standard:HasProperty("_NoSuch") and not standard:HasProperty(id("_NoSuch")))
assert(not Material(nil):HasProperty("_Color"), "no shader declares nothing")

-- A change of shader: shared properties keep their values, new ones take their defaults, set values stay.
standard:SetColor("_Color", Color(0.25, 0.5, 0.75, 1))
standard:SetFloat("_Own", 3)
standard.shader = Shader.Find("UI/Default")
assert(standard.color == Color(0.25, 0.5, 0.75, 1), "the colour both declare is kept")
assert(standard:GetFloat("_ColorMask") == 15 and standard:HasProperty("_ColorMask"), "a new property at its default")
assert(not standard:HasProperty("_Glossiness"), "what only the old shader declared is no property of the new")
assert(standard:GetFloat("_Own") == 3, "a value the material holds stays")
standard.shader = Shader.Find("Standard")
assert(standard.color == Color(0.25, 0.5, 0.75, 1) and near(standard:GetFloat("_Glossiness"), 0.5))
