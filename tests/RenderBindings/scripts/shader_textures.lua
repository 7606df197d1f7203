-- Global textures: nil until set, any texture kind under "Texture" set, pushed as its own kind.
local id = Shader.PropertyToID
assert(Shader.GetGlobalTexture("_GlobalTex") == nil)
local texture = Host.Texture2D(16, 16)
Shader.SetGlobalTexture("_GlobalTex", texture)
assert(Shader.GetGlobalTexture(id("_GlobalTex")) == texture)
assert(Shader.GetGlobalTexture("_GlobalTex").__type == "Texture2D")
Shader.SetGlobalTexture(id("_GlobalTarget"), Host.RenderTexture(4, 4))
assert(Shader.GetGlobalTexture("_GlobalTarget").__type == "RenderTexture")
Shader.SetGlobalTexture(id("_GlobalTex"), nil)
assert(Shader.GetGlobalTexture("_GlobalTex") == nil, "nil clears it")
fails("Argument missmatch.", Shader.SetGlobalTexture, "_GlobalTex", Shader.Find("Standard"))

-- A texture of a kind without a script class cannot be pushed.
Host.SetGlobalCube("_Cube")
fails("Unkown type. type=CubeTexture", Shader.GetGlobalTexture, "_Cube")
