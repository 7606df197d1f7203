-- Every entry of "Material" by name with its access: "f" a function, "rw" a variable that takes back
-- what it gives, "ro" one that refuses a write.
local check, names = checkEntries, entryNames

assert(Material.__type == "Material" and type(Material.__id) == "number" and Material.__id >= 35)
check("Material", Material, names("New", "f"))

local material = Material.New(Shader.Find("Standard"))
assert(material.__type == "Material" and material.__id == Material.__id)
local entries = names("shader color mainTexture mainTextureOffset mainTextureScale renderQueue " ..
    "enabledKeywords doubleSidedGI enableInstancing shaderKeywords", "rw")
names("passCount", "ro", entries)
names("HasProperty HasFloat HasInt HasInteger HasTexture HasMatrix HasVector HasColor HasBuffer " ..
    "HasConstantBuffer EnableKeyword DisableKeyword IsKeywordEnabled SetShaderPassEnabled " ..
    "GetShaderPassEnabled GetPassName FindPass SetOverrideTag GetTag Lerp SetPass " ..
    "CopyPropertiesFromMaterial CopyMatchingPropertiesFromMaterial ComputeCRC GetTexturePropertyNames " ..
    "GetTexturePropertyNameIDs SetInt SetFloat SetInteger SetColor SetVector SetMatrix SetTexture " ..
    "SetFloatArray SetColorArray SetVectorArray SetMatrixArray GetInt GetFloat GetInteger GetColor " ..
    "GetVector GetMatrix GetTexture GetFloatArray GetColorArray GetVectorArray GetMatrixArray " ..
    "SetTextureOffset SetTextureScale GetTextureOffset GetTextureScale", "f", entries)
local count = 0
for _ in pairs(entries) do count = count + 1 end
assert(count == 63, "the table above lists every object entry: " .. count)
check("material", material, entries)

-- The members of "UObject" reach materials too.
material.name = "painted"
assert(material.name == "painted")
