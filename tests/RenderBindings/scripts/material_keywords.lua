-- Keywords by name and as arrays, pass switches, the shader's passes, and tags.
local STRING = 14
local m = Material.New(Host.LayeredShader())
m:EnableKeyword("_NORMALMAP")
m:EnableKeyword("_EMISSION")
assert(m:IsKeywordEnabled("_NORMALMAP") and m:IsKeywordEnabled("_EMISSION"))
m:DisableKeyword("_NORMALMAP")
m:DisableKeyword("_NEVER_ON")
assert(not m:IsKeywordEnabled("_NORMALMAP") and m:IsKeywordEnabled("_EMISSION"))
fails("Argument missmatch, expect 2, got 3", function() m:EnableKeyword("_A", "_B") end)

-- The names of the enabled keywords, as an array of strings in both directions.
local keywords = m.shaderKeywords
assert(keywords.__type == "Array" and keywords.Length == 1 and keywords[0] == "_EMISSION")
local given = Array.New(STRING, 2)
given[0] = "_ALPHATEST_ON"
given[1] = "_DETAIL_MULX2"
m.shaderKeywords = given
assert(m:IsKeywordEnabled("_ALPHATEST_ON") and m:IsKeywordEnabled("_DETAIL_MULX2"))
assert(not m:IsKeywordEnabled("_EMISSION"), "the array replaces the enabled keywords")
fails("InvalidCast", function() m.shaderKeywords = Array.New(6, 1) end)
assert(m.shaderKeywords.Length == 2, "a refused array keeps the keywords")

-- Local keywords have no script class: the array passes on, its elements cannot be read.
local locals = m.enabledKeywords
assert(locals.__type == "Array" and locals.Length == 2)
fails("Unkown type. type=LocalKeyword", function() return locals[0] end)
local other = Material.New(Shader.Find("Standard"))
other.enabledKeywords = locals
assert(other:IsKeywordEnabled("_ALPHATEST_ON") and other:IsKeywordEnabled("_DETAIL_MULX2"))
fails("InvalidCast", function() other.enabledKeywords = given end)

-- Pass switches by name, and the passes of the shader's drawing subshader.
assert(m:GetShaderPassEnabled("SHADOWCASTER"))
m:SetShaderPassEnabled("SHADOWCASTER", false)
assert(not m:GetShaderPassEnabled("SHADOWCASTER") and m:GetShaderPassEnabled("FORWARD"))
m:SetShaderPassEnabled("SHADOWCASTER", true)
assert(m:GetShaderPassEnabled("SHADOWCASTER"))
fails("Argument missmatch, expect 3, got 2", function() m:SetShaderPassEnabled("FORWARD") end)
assert(m.passCount == 3)
local passes = {
    {0, "FORWARD", true}, {1, "SHADOWCASTER", true}, {2, "META", true}, {3, "", false}, {-1, "", false},
}
for _, case in ipairs(passes) do
    local index, name, exists = table.unpack(case)
    assert(m:GetPassName(index) == name, "pass " .. index)
    assert(m:SetPass(index) == exists, "set pass " .. index)
    if exists then assert(m:FindPass(name) == index, name) end
end
assert(m:FindPass("FALLBACK") == -1, "only the drawing subshader's passes")
assert(Material.New(nil):GetPassName(0) == "" and Material.New(nil):FindPass("FORWARD") == -1)

-- Override tags; reading needs the fallback flag, the default is optional.
m:SetOverrideTag("RenderType", "Transparent")
assert(m:GetTag("RenderType", false) == "Transparent" and m:GetTag("RenderType", true, "Opaque") == "Transparent")
assert(m:GetTag("Queue", true) == "" and m:GetTag("Queue", false, "Geometry") == "Geometry")
fails("Argument missmatch.", function() m:GetTag("RenderType") end)
fails("Argument missmatch.", function() m:GetTag("RenderType", "yes") end)
fails("Argument missmatch.", function() m:GetTag("RenderType", true, 3) end)
