-- The factory takes exactly one argument: a shader (nil included, tried first) or a material to copy.
local standard = Shader.Find("Standard")
local fromShader = Material.New(standard)
assert(fromShader.shader == standard, "made with the given shader")
assert(Material(standard).shader == standard, "calling the class is the factory too")

local noShader = Material.New(nil)
assert(noShader.shader == nil, "nil takes the shader form: a material without a shader")
assert(noShader.passCount == 0, "no shader, no passes")

fromShader:SetFloat("_Glossiness", 0.75)
fromShader:EnableKeyword("_EMISSION")
fromShader:SetOverrideTag("RenderType", "Opaque")
fromShader.renderQueue = 2450
local copy = Material.New(fromShader)
assert(copy ~= fromShader and copy.shader == standard, "a copy is a new material of the same shader")
assert(near(copy:GetFloat("_Glossiness"), 0.75) and copy:IsKeywordEnabled("_EMISSION"))
assert(copy:GetTag("RenderType", false) == "Opaque" and copy.renderQueue == 2450)
copy:SetFloat("_Glossiness", 0.25)
assert(near(fromShader:GetFloat("_Glossiness"), 0.75), "changing the copy leaves the original")

for _, args in ipairs({{}, {standard, standard}, {3}, {"Standard"}, {true}}) do
    fails("Argument missmatch.", function() return Material.New(table.unpack(args)) end)
end
