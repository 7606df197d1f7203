-- Every entry of the texture classes, by name, with its access: "f" a function, "ro" a read-only and "rw"
-- a read-write variable. A read-write variable takes back the value it gives; a read-only one refuses.
local check, names, concat = checkEntries, entryNames, joinEntries

assert(Texture.__type == "Texture" and Texture2D.__type == "Texture2D" and RenderTexture.__type == "RenderTexture")
assert(Texture.New == nil, "no plain texture can be made")
check("Texture", Texture, concat(
    names("GenerateAllMips totalTextureMemory desiredTextureMemory targetTextureMemory currentTextureMemory nonStreamingTextureMemory streamingMipmapUploadCount streamingRendererCount streamingTextureCount nonStreamingTextureCount streamingTexturePendingLoadCount streamingTextureLoadingCount", "ro"),
    names("streamingTextureForceLoadAll streamingTextureDiscardUnusedMips allowThreadedTextureCreation", "rw"),
    names("SetGlobalAnisotropicFilteringLimits SetStreamingTextureMaterialDebugProperties", "f")))

local rt = RenderTexture.New(16, 16, 0)
local texture = Texture2D.New(8, 8)
local base = concat(
    {{"mipmapCount", "ro"}}, {{"isReadable", "ro"}}, names("anisoLevel mipMapBias", "rw"),
    names("texelSize updateCount isDataSRGB", "ro"), {{"IncrementUpdateCount", "f"}})
check("Texture", rt, concat(names("width height", "rw"), base))
check("Texture", texture, base)

check("Texture2D", Texture2D, concat({{"New", "f"}},
    names("whiteTexture blackTexture redTexture grayTexture linearGrayTexture normalTexture", "ro"),
    {{"GenerateAtlas", "f"}}))
check("Texture2D", texture, concat(
    {{"ignoreMipmapLimit", "rw"}},
    names("mipmapLimitGroup activeMipmapLimit isReadable vtOnly streamingMipmaps streamingMipmapsPriority", "ro"),
    names("requestedMipmapLevel minimumMipmapLevel", "rw"),
    names("calculatedMipmapLevel desiredMipmapLevel loadingMipmapLevel loadedMipmapLevel", "ro"),
    names("Compress ClearRequestedMipmapLevel IsRequestedMipmapLevelLoaded ClearMinimumMipmapLevel GetRawTextureData GetPixels GetPixels32 PackTextures SetPixel SetPixels GetPixel GetPixelBilinear LoadRawTextureData Apply Reinitialize ReadPixels SetPixels32", "f")))

check("RenderTexture", RenderTexture, concat({{"New", "f"}}, {{"active", "rw"}},
    names("SupportsStencil ReleaseTemporary GetTemporary", "f")))
check("RenderTexture", rt, concat(
    names("width height useMipMap", "rw"), {{"sRGB", "ro"}},
    names("autoGenerateMips volumeDepth antiAliasing bindTextureMS enableRandomWrite useDynamicScale isPowerOfTwo depth", "rw"),
    names("DiscardContents ResolveAntiAliasedSurface SetGlobalShaderProperty Create Release IsCreated GenerateMips", "f")))

-- Members of the engine types that are not bound stay out of reach.
for _, name in ipairs({"format", "filterMode", "wrapMode", "Resize", "graphicsFormat", "descriptor"}) do
    for _, holder in ipairs({texture, rt}) do
        local ok, value = pcall(function() return holder[name] end)
        assert(not ok or value == nil, name .. " is not bound")
    end
end
assert(rt.GetInstanceID ~= nil and UObject.Destroy ~= nil, "textures are engine objects")
