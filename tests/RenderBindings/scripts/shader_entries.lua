-- Every entry of "Shader": the static table's process-wide members and the object table's.
local function check(label, holder, entries)
    for name, kind in pairs(entries) do
        local where = label .. "." .. name
        if kind == "f" then
            assert(type(holder[name]) == "function", where .. " is not a function")
        else
            local ok, value = pcall(function() return holder[name] end)
            assert(ok, where .. ": " .. tostring(value))
            local wrote, err = pcall(function() holder[name] = value end)
            if kind == "rw" then
                assert(wrote, where .. " should be writable: " .. tostring(err))
            else
                assert(not wrote and string.find(tostring(err), "read-only", 1, true),
                    where .. " should be read-only: " .. tostring(err))
            end
        end
    end
end
local function names(list, kind, into)
    into = into or {}
    for name in string.gmatch(list, "%S+") do into[name] = kind end
    return into
end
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
