-- Texture members take any object of "Texture" or a class under it, and nil; results come under the
-- class of the texture's own kind.
local id = Shader.PropertyToID
local m = Material.New(Shader.Find("Unlit/Texture"))
local texture = Host.Texture2D(64, 32)
assert(texture.__type == "Texture2D")
m.mainTexture = texture
assert(m.mainTexture == texture and m:GetTexture("_MainTex") == texture and m.mainTexture.__type == "Texture2D")
m:SetTexture(id("_DetailTex"), texture)
assert(m:GetTexture(id("_DetailTex")) == texture and m:HasTexture("_DetailTex"))
m:SetTexture("_DetailTex", nil)
assert(m:GetTexture("_DetailTex") == nil and m:HasTexture("_DetailTex"), "nil is a texture property with none")
assert(m:GetTexture("_Unset") == nil and not m:HasTexture("_Unset"))
local target = Host.RenderTexture(8, 8)
m:SetTexture("_Target", target)
assert(m:GetTexture("_Target") == target and m:GetTexture(id("_Target")).__type == "RenderTexture")
assert(m:GetTexturePropertyNames().Length == 3)
fails("Argument missmatch.", function() m:SetTexture("_MainTex", m) end)
fails("Argument missmatch.", function() m:SetTexture("_MainTex", 1) end)
assert(m.mainTexture == texture, "a refused texture keeps the one set")
fails("Bad type of argument 2", function() m.mainTexture = m end)
assert(m.mainTexture == texture)
