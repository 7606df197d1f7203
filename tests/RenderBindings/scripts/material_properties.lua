-- Each property family set and read back by name and by the id of that name; the families do not share
-- values, except colours and vectors (one family) and ints with floats.
local m = Material.New(Shader.Find("Standard"))
local id = Shader.PropertyToID
local red, half = Color(1, 0, 0, 1), Vector4(0.5, 0.5, 0.5, 0.5)
local matrix = Matrix4(1, 0, 0, 1, 0, 1, 0, 2, 0, 0, 1, 3, 0, 0, 0, 1)
local cases = {
    {"float", "SetFloat", "GetFloat", "HasFloat", 2.5, function(a, b) return near(a, b) end},
    {"int", "SetInt", "GetInt", "HasInt", 7, function(a, b) return a == b end},
    {"integer", "SetInteger", "GetInteger", "HasInteger", -3, function(a, b) return a == b end},
    {"colour", "SetColor", "GetColor", "HasColor", red, function(a, b) return a == b end},
    {"vector", "SetVector", "GetVector", "HasVector", half, function(a, b) return a == b end},
    {"matrix", "SetMatrix", "GetMatrix", "HasMatrix", matrix, function(a, b) return a == b end},
}
for _, case in ipairs(cases) do
    local label, set, get, has, value, same = table.unpack(case)
    local byName, byId = "_ByName_" .. label, "_ById_" .. label
    assert(not m[has](m, byName) and not m:HasProperty(byName), label .. ": nothing before it is set")
    m[set](m, byName, value)
    m[set](m, id(byId), value)
    assert(same(m[get](m, byName), value) and same(m[get](m, id(byName)), value), label .. " by name")
    assert(same(m[get](m, byId), value) and same(m[get](m, id(byId)), value), label .. " by id")
    assert(m[has](m, byName) and m[has](m, id(byId)), label .. ": has it either way")
    assert(not m:HasProperty(byName) and not m:HasProperty(id(byId)), label .. ": the shader declares no such property")
end
assert(m:HasVector("_ByName_colour") and m:HasColor("_ByName_vector"), "colours are vectors")
assert(m:HasFloat("_ByName_int") and not m:HasInteger("_ByName_int"), "ints are floats, not integers")
assert(not m:HasBuffer("_ByName_float") and not m:HasConstantBuffer(id("_ByName_float")), "no buffers")
assert(m:GetFloat("_Unset") == 0 and m:GetColor("_Unset") == Color(0, 0, 0, 0), "unset reads as zero")

-- Value tests: any number is a float, an integer is needed for an int, a string is no value.
m:SetFloat("_Whole", 2)
assert(m:GetFloat("_Whole") == 2)
fails("Argument missmatch.", function() m:SetInt("_Whole", "2") end)
fails("Argument missmatch.", function() m:SetInt("_Whole", 2.5) end)
fails("Argument missmatch.", function() m:SetVector("_V", Vector3(1, 2, 3)) end)
fails("Argument missmatch.", function() m:SetColor("_C", Color32(1, 2, 3, 4)) end)
fails("Argument missmatch.", function() m:SetFloat(true, 1) end)
fails("Argument missmatch.", function() m:GetFloat() end)
assert(m:GetFloat("_Whole") == 2, "a refused call changes nothing")

-- The main colour, texture placement and the other variables.
m.color = Color(0.25, 0.5, 0.75, 1)
assert(m:GetColor("_Color") == Color(0.25, 0.5, 0.75, 1) and m.color == m:GetColor(id("_Color")))
assert(m.mainTextureOffset == Vector2(0, 0) and m.mainTextureScale == Vector2(1, 1), "no placement yet")
m.mainTextureOffset = Vector2(0.5, 0.25)
m.mainTextureScale = Vector2(2, 3)
assert(m:GetTextureOffset("_MainTex") == Vector2(0.5, 0.25) and m:GetTextureScale(id("_MainTex")) == Vector2(2, 3))
m:SetTextureOffset(id("_BumpMap"), Vector2(1, 1))
m:SetTextureScale("_BumpMap", Vector2(4, 4))
assert(m:GetTextureOffset("_BumpMap") == Vector2(1, 1) and m:GetTextureScale("_BumpMap") == Vector2(4, 4))
fails("Argument missmatch.", function() m:SetTextureOffset("_BumpMap", Vector3(1, 1, 1)) end)

assert(m.renderQueue == Shader.Find("Standard").renderQueue, "the shader's queue until set")
m.renderQueue = 3000
assert(m.renderQueue == 3000)
m.doubleSidedGI = true
m.enableInstancing = true
assert(m.doubleSidedGI and m.enableInstancing)
assert(m.passCount == Shader.Find("Standard").passCount)
fails("read-only", function() m.passCount = 2 end)
local other = Shader.Find("Unlit/Color")
m.shader = other
assert(m.shader == other)
m.shader = nil
assert(m.shader == nil)

-- A nil receiver passes the material test and fails at the engine call.
fails("NullReferenceException", function() local f = m.GetFloat; return f(nil, "_Whole") end)
fails("NullReferenceException", function() local f = m.SetColor; return f(nil, id("_Color"), red) end)
