-- Every entry of the texture classes as the expected surface lists it, with its access: "f" a function,
-- "ro" a read-only and "rw" a read-write variable. A read-write variable takes back the value it gives; a
-- read-only one refuses.
assert(Texture.__type == "Texture" and Texture2D.__type == "Texture2D" and RenderTexture.__type == "RenderTexture")
assert(Texture.New == nil, "no plain texture can be made")
checkSurface("Texture", Texture, "Texture")

local rt = RenderTexture.New(16, 16, 0)
local texture = Texture2D.New(8, 8)
checkSurface("Texture", rt, "Texture")
-- A texture of its own keeps the size it was made with (texture_new.lua checks its refusal).
checkSurface("Texture", texture, "Texture", "width height")

checkSurface("Texture2D", Texture2D, "Texture2D")
checkSurface("Texture2D", texture, "Texture2D", "width height")

checkSurface("RenderTexture", RenderTexture, "RenderTexture")
checkSurface("RenderTexture", rt, "RenderTexture")

-- Members of the engine types that are not bound stay out of reach.
for _, name in ipairs({"format", "filterMode", "wrapMode", "Resize", "graphicsFormat", "descriptor"}) do
    for _, holder in ipairs({texture, rt}) do
        local ok, value = pcall(function() return holder[name] end)
        assert(not ok or value == nil, name .. " is not bound")
    end
end
assert(rt.GetInstanceID ~= nil and UObject.Destroy ~= nil, "textures are engine objects")
