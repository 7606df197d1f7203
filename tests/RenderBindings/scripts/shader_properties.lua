-- A shader describes its subshaders, passes, dependencies and declared properties.
assert(Shader.Find("No/Such/Shader") == nil)
local standard = Shader.Find("Standard")
assert(standard.isSupported and standard.subshaderCount == 1 and standard.passCount == 1)
assert(standard.renderQueue == 2000 and standard:GetPropertyCount() > 0)
standard.maximumLOD = 300
assert(standard.maximumLOD == 300 and Shader.Find("Standard").maximumLOD == 300, "one shader per name")
standard.maximumLOD = 600
fails("read-only", function() standard.renderQueue = 1 end)

local shader = Host.LayeredShader()
assert(shader == Shader.Find("Test/Layered"))
assert(shader.subshaderCount == 2 and shader.passCount == 3)
assert(shader:GetPassCountInSubshader(0) == 3 and shader:GetPassCountInSubshader(1) == 1)
fails("ArgumentOutOfRange", function() shader:GetPassCountInSubshader(2) end)
assert(shader:GetDependency("BaseMapShader") == Shader.Find("Unlit/Texture"))
assert(shader:GetDependency("NoSuchDependency") == nil)

assert(shader:GetPropertyCount() == 7)
assert(shader:FindPropertyIndex("_Gloss") == 2 and shader:FindPropertyIndex("_Nothing") == -1)
for index, name in ipairs({"_Color", "_Offset", "_Gloss", "_Scale", "_Steps", "_MainTex", "_BumpMap"}) do
    assert(shader:GetPropertyName(index - 1) == name, name)
    assert(shader:GetPropertyNameId(index - 1) == Shader.PropertyToID(name), name .. " id")
end
assert(shader:GetPropertyDescription(0) == "Tint" and shader:GetPropertyDescription(5) == "Albedo")
local attributes = shader:GetPropertyAttributes(2)
assert(attributes.__type == "Array" and attributes.Length == 2)
assert(attributes[0] == "Gamma" and attributes[1] == "Header(Surface)")
assert(shader:GetPropertyAttributes(0).Length == 0)

-- Defaults of each kind; asking a property of another kind is refused.
assert(shader:GetPropertyDefaultVectorValue(0) == Vector4(1, 0.5, 0.25, 1))
assert(shader:GetPropertyDefaultVectorValue(1) == Vector4(0, 1, 2, 3))
assert(shader:GetPropertyDefaultFloatValue(2) == 0.5 and shader:GetPropertyDefaultFloatValue(3) == 3)
assert(shader:GetPropertyRangeLimits(2) == Vector2(0, 2))
assert(shader:GetPropertyDefaultIntValue(4) == 7)
assert(shader:GetPropertyTextureDefaultName(5) == "white" and shader:GetPropertyTextureDefaultName(6) == "bump")
local refused = {
    {"GetPropertyDefaultFloatValue", 0}, {"GetPropertyDefaultVectorValue", 3}, {"GetPropertyRangeLimits", 3},
    {"GetPropertyDefaultIntValue", 2}, {"GetPropertyTextureDefaultName", 0},
}
for _, case in ipairs(refused) do
    fails("ArgumentException", function() return shader[case[1]](shader, case[2]) end)
end
for _, method in ipairs({"GetPropertyName", "GetPropertyNameId", "GetPropertyDescription",
        "GetPropertyAttributes", "GetPropertyDefaultFloatValue", "FindTextureStack"}) do
    fails("ArgumentOutOfRange", function() return shader[method](shader, 7) end)
    fails("ArgumentOutOfRange", function() return shader[method](shader, -1) end)
end

-- Texture stacks: three results for every index the engine accepts; no stack name when none.
local results = {shader:FindTextureStack(5)}
assert(#results == 3 and results[1] == true and results[2] == "_Stack" and results[3] == 2)
for _, index in ipairs({0, 6}) do
    local n = select("#", shader:FindTextureStack(index))
    local found, stack, layer = shader:FindTextureStack(index)
    assert(n == 3 and found == false and stack == nil and layer == 0, "not in a stack: " .. index)
end
fails("Argument missmatch, expect 2, got 1", function() shader.FindTextureStack(shader) end)

-- A nil shader passes the read and fails before the engine is called.
fails("NullReferenceException", function() local f = shader.GetPropertyCount; return f(nil) end)
fails("NullReferenceException", function() local f = shader.FindTextureStack; return f(nil, 0) end)
