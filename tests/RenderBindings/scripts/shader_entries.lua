-- Every entry of "Shader": the static table's process-wide members and the object table's.
local check, names = checkEntries, entryNames
local function count(t)
    local n = 0
    for _ in pairs(t) do n = n + 1 end
    return n
end

assert(Shader.__type == "Shader" and type(Shader.__id) == "number" and Shader.__id >= 35)
assert(Shader.New == nil, "no factory")
local statics = names("maximumChunksOverride globalMaximumLOD globalRenderPipeline", "rw")
names("enabledGlobalKeywords globalKeywords", "ro", statics)
names("Find EnableKeyword DisableKeyword IsKeywordEnabled WarmupAllShaders PropertyToID SetGlobalInt " ..
    "SetGlobalFloat SetGlobalInteger SetGlobalVector SetGlobalColor SetGlobalMatrix SetGlobalTexture " ..
    "SetGlobalFloatArray SetGlobalVectorArray SetGlobalMatrixArray GetGlobalInt GetGlobalFloat " ..
    "GetGlobalInteger GetGlobalVector GetGlobalColor GetGlobalMatrix GetGlobalTexture GetGlobalFloatArray " ..
    "GetGlobalVectorArray GetGlobalMatrixArray", "f", statics)
assert(count(statics) == 31)
check("Shader", Shader, statics)

local shader = Shader.Find("Standard")
assert(shader.__type == "Shader" and shader.__id == Shader.__id)
local members = names("maximumLOD", "rw")
names("isSupported renderQueue passCount subshaderCount", "ro", members)
names("GetDependency GetPassCountInSubshader GetPropertyCount FindPropertyIndex GetPropertyName " ..
    "GetPropertyNameId GetPropertyDescription GetPropertyAttributes GetPropertyDefaultFloatValue " ..
    "GetPropertyDefaultVectorValue GetPropertyRangeLimits GetPropertyDefaultIntValue " ..
    "GetPropertyTextureDefaultName FindTextureStack", "f", members)
assert(count(members) == 19)
check("shader", shader, members)
assert(shader.name == "Standard", "the members of \"UObject\" reach shaders too")

-- One-signature members check their count.
fails("Argument missmatch, expect 1, got 2", function() Shader.Find("Standard", 1) end)
fails("Argument missmatch, expect 0, got 1", function() Shader.WarmupAllShaders(1) end)
fails("Argument missmatch, expect 1, got 0", function() Shader.PropertyToID() end)
fails("Argument missmatch.", function() Shader.GetGlobalInt("_X", 1) end)
