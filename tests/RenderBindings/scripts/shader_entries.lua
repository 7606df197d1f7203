-- Every entry of "Shader": the static table's process-wide members and the object table's.
assert(Shader.__type == "Shader" and type(Shader.__id) == "number" and Shader.__id >= 35)
assert(Shader.New == nil, "no factory")
checkSurface("Shader", Shader, "Shader")

local shader = Shader.Find("Standard")
assert(shader.__type == "Shader" and shader.__id == Shader.__id)
checkSurface("shader", shader, "Shader")
assert(shader.name == "Standard", "the members of \"UObject\" reach shaders too")

-- One-signature members check their count.
fails("Argument missmatch, expect 1, got 2", function() Shader.Find("Standard", 1) end)
fails("Argument missmatch, expect 0, got 1", function() Shader.WarmupAllShaders(1) end)
fails("Argument missmatch, expect 1, got 0", function() Shader.PropertyToID() end)
fails("Argument missmatch.", function() Shader.GetGlobalInt("_X", 1) end)
