assert(Texture.GenerateAllMips == -1 and math.type(Texture.GenerateAllMips) == "integer")

-- The memory figures add up the textures alive; nothing streams.
local before = Texture.currentTextureMemory
local count = Texture.nonStreamingTextureCount
assert(math.type(before) == "integer" and math.type(Texture.totalTextureMemory) == "integer")
local t = Texture2D.New(64, 32)
local chain = 0
local w, h = 64, 32
for _ = 1, 7 do chain = chain + w * h * 4; w = math.max(1, w // 2); h = math.max(1, h // 2) end
assert(Texture.currentTextureMemory - before == chain, "the pixels of every level")
assert(Texture.nonStreamingTextureCount == count + 1)
assert(Texture.totalTextureMemory == Texture.currentTextureMemory)
assert(Texture.nonStreamingTextureMemory == Texture.currentTextureMemory)
for _, name in ipairs({"streamingMipmapUploadCount", "streamingRendererCount", "streamingTextureCount",
        "streamingTexturePendingLoadCount", "streamingTextureLoadingCount"}) do
    assert(Texture[name] == 0 and math.type(Texture[name]) == "integer", name)
end
local rt = RenderTexture.New(16, 16, 24)
local withTarget = Texture.currentTextureMemory
rt:Create()
assert(Texture.currentTextureMemory - withTarget == 16 * 16 * (4 + 3), "a render texture counts once created")
rt:Release()
assert(Texture.currentTextureMemory == withTarget)

assert(Texture.streamingTextureForceLoadAll == false and Texture.allowThreadedTextureCreation == true)
Texture.streamingTextureForceLoadAll = true
Texture.streamingTextureDiscardUnusedMips = true
Texture.allowThreadedTextureCreation = false
assert(Texture.streamingTextureForceLoadAll and Texture.streamingTextureDiscardUnusedMips)
assert(Texture.allowThreadedTextureCreation == false)
fails("Bad type of argument 1", function() Texture.streamingTextureForceLoadAll = 1 end)
fails("Argument missmatch, expect 2, got 1", function() Texture.SetGlobalAnisotropicFilteringLimits(2) end)
Texture.SetGlobalAnisotropicFilteringLimits(2, 8)
assert(select("#", Texture.SetStreamingTextureMaterialDebugProperties()) == 0)
fails("Argument missmatch, expect 0, got 1", function() Texture.SetStreamingTextureMaterialDebugProperties(1) end)

-- Mipmap streaming: nothing streams, so every level is loaded; the requested levels are kept.
assert(t.streamingMipmaps == false and t.streamingMipmapsPriority == 0 and t.vtOnly == false)
assert(t.mipmapLimitGroup == "" and t.activeMipmapLimit == 0 and t.ignoreMipmapLimit == false)
t.ignoreMipmapLimit = true
assert(t.ignoreMipmapLimit == true)
t.requestedMipmapLevel = 3
t.minimumMipmapLevel = 2
assert(t.requestedMipmapLevel == 3 and t.minimumMipmapLevel == 2 and t:IsRequestedMipmapLevelLoaded())
assert(t.calculatedMipmapLevel == 0 and t.desiredMipmapLevel == 0 and t.loadingMipmapLevel == 0 and t.loadedMipmapLevel == 0)
t:ClearRequestedMipmapLevel()
t:ClearMinimumMipmapLevel()
assert(t.requestedMipmapLevel == 0 and t.minimumMipmapLevel == 0)
fails("Bad type of argument 2", function() t.requestedMipmapLevel = "3" end)

-- The built-in textures: the same object each time, 4x4, of their colour, not readable.
for _, name in ipairs({"whiteTexture", "blackTexture", "redTexture", "grayTexture", "linearGrayTexture",
        "normalTexture"}) do
    local b = Texture2D[name]
    assert(b.__type == "Texture2D" and b == Texture2D[name] and b.width == 4 and b.height == 4, name)
    assert(b.isReadable == false, name)
    fails("is not readable", function() b:SetPixel(0, 0, Color(0, 0, 0, 0)) end)
end
