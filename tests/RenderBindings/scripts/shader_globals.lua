-- Global property values by name and by the id of that name, keywords, limits and the pipeline name.
local id = Shader.PropertyToID
assert(id("_GlobalA") == id("_GlobalA") and id("_GlobalA") ~= id("_GlobalB"), "one id per name")
local matrix = Matrix4(2, 0, 0, 0, 0, 2, 0, 0, 0, 0, 2, 0, 0, 0, 0, 1)
local cases = {
    {"Int", 5}, {"Float", 1.25}, {"Integer", -9}, {"Vector", Vector4(1, 2, 3, 4)},
    {"Color", Color(0.5, 0.25, 1, 1)}, {"Matrix", matrix},
}
for _, case in ipairs(cases) do
    local kind, value = case[1], case[2]
    local set, get = Shader["SetGlobal" .. kind], Shader["GetGlobal" .. kind]
    set("_Name" .. kind, value)
    set(id("_Id" .. kind), value)
    assert(get("_Name" .. kind) == value and get(id("_Name" .. kind)) == value, kind .. " by name")
    assert(get("_Id" .. kind) == value and get(id("_Id" .. kind)) == value, kind .. " by id")
end
assert(Shader.GetGlobalInteger("_NameInt") == 0, "ints and integers are separate families")
assert(Shader.GetGlobalFloat("_NameInt") == 5, "ints are floats")
assert(Shader.GetGlobalFloat("_NeverSet") == 0 and Shader.GetGlobalVector("_NeverSet") == Vector4(0, 0, 0, 0))

-- Value tests.
Shader.SetGlobalFloat("_Two", 2)
assert(Shader.GetGlobalFloat("_Two") == 2, "an integer is a float")
local refused = {
    {"SetGlobalInt", "_Two", 2.5}, {"SetGlobalInteger", id("_Two"), 2.5}, {"SetGlobalVector", "_V", Vector3(1, 2, 3)},
    {"SetGlobalColor", "_C", Color32(1, 2, 3, 4)}, {"SetGlobalMatrix", "_M", Vector4(1, 1, 1, 1)},
    {"SetGlobalFloat", true, 1}, {"SetGlobalFloat", "_Two"}, {"SetGlobalTexture", "_T", 3},
    {"GetGlobalFloat", Vector2(1, 1)},
}
for _, case in ipairs(refused) do
    fails("Argument missmatch.", Shader[case[1]], table.unpack(case, 2))
end
assert(Shader.GetGlobalFloat("_Two") == 2, "refused calls change nothing")

-- Keywords: enabled ones by name; every keyword ever switched is declared.
assert(Shader.globalKeywords.Length == 0 and Shader.enabledGlobalKeywords.Length == 0)
Shader.EnableKeyword("FOG_LINEAR")
Shader.EnableKeyword("SHADOWS_SOFT")
Shader.DisableKeyword("SHADOWS_SOFT")
Shader.DisableKeyword("LIGHTMAP_ON")
assert(Shader.IsKeywordEnabled("FOG_LINEAR") and not Shader.IsKeywordEnabled("SHADOWS_SOFT"))
local all, enabled = Shader.globalKeywords, Shader.enabledGlobalKeywords
assert(all.__type == "Array" and all.Length == 3 and enabled.Length == 1)
fails("Unkown type. type=GlobalKeyword", function() return all[0] end)
fails("Unkown type. type=GlobalKeyword", function() return enabled[0] end)
fails("read-only", function() Shader.globalKeywords = all end)

-- The process-wide limits and pipeline name.
assert(Shader.globalMaximumLOD == -1 and Shader.maximumChunksOverride == 0 and Shader.globalRenderPipeline == "")
Shader.globalMaximumLOD = 200
Shader.maximumChunksOverride = 4
Shader.globalRenderPipeline = "Headless"
assert(Shader.globalMaximumLOD == 200 and Shader.maximumChunksOverride == 4)
assert(Shader.globalRenderPipeline == "Headless")
fails("Bad type of argument", function() Shader.globalMaximumLOD = "high" end)
assert(Shader.globalMaximumLOD == 200)
Shader.WarmupAllShaders()
