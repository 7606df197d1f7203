local rt = RenderTexture.New(256, 256, 24)
assert(rt.__type == "RenderTexture" and rt.width == 256 and rt.height == 256 and rt.depth == 24)
assert(rt:IsCreated() == false, "made, not created")
assert(RenderTexture(8, 8, 0).__type == "RenderTexture", "the call form")

-- The copy takes the settings, not the surfaces.
rt.antiAliasing = 4
rt.useMipMap = true
rt:Create()
local copy = RenderTexture.New(rt)
assert(copy ~= rt and copy.width == 256 and copy.depth == 24 and copy.antiAliasing == 4 and copy.useMipMap)
assert(copy:IsCreated() == false)
assert(RenderTexture(rt).antiAliasing == 4, "the call form copies too")
fails("Argument missmatch.", function() return RenderTexture.New(256, 256) end)
fails("Argument missmatch.", function() return RenderTexture.New() end)
fails("Argument missmatch.", function() return RenderTexture.New(1, 2, 3, 4) end)
fails("Argument missmatch.", function() return RenderTexture.New(Texture2D.New(2, 2)) end)
fails("Argument missmatch.", function() return RenderTexture.New(16, 16, 0.5) end)
fails("textureToCopy", function() return RenderTexture.New(nil) end)
fails("A depth buffer of 8 bits is not supported", function() return RenderTexture.New(16, 16, 8) end)
fails("each side must be 1 to 16384 pixels", function() return RenderTexture.New(0, 16, 0) end)

-- Settings that shape the surfaces wait until the texture is released; the others change at any time.
for _, w in ipairs({{"width", 64}, {"height", 64}, {"depth", 16}, {"antiAliasing", 2}, {"volumeDepth", 2},
        {"useMipMap", false}, {"bindTextureMS", true}, {"enableRandomWrite", true}}) do
    local name, value = w[1], w[2]
    local was = rt[name]
    fails("while it is created: release it first", function() rt[name] = value end)
    assert(rt[name] == was, name .. " is kept")
end
rt.autoGenerateMips = false
rt.useDynamicScale = true
rt.isPowerOfTwo = true
assert(rt.autoGenerateMips == false and rt.useDynamicScale and rt.isPowerOfTwo)
rt:GenerateMips()
rt:Release()
assert(rt:IsCreated() == false)
rt.width = 128
rt.height = 64
rt.depth = 0
rt.antiAliasing = 1
rt.volumeDepth = 3
assert(rt.width == 128 and rt.height == 64 and rt.depth == 0 and rt.antiAliasing == 1 and rt.volumeDepth == 3)
assert(math.type(rt.depth) == "integer" and rt.mipmapCount == 8, "its own chain, through the base entry")
assert(near(rt.texelSize.x, 1 / 128), "the base entries see the new size")
fails("Anti-aliasing of 3 samples is not supported", function() rt.antiAliasing = 3 end)
fails("each side must be 1 to 16384 pixels", function() rt.width = 0 end)
fails("Bad type of argument 2", function() rt.depth = 1.5 end)
fails("read-only", function() rt.sRGB = true end)
assert(rt.sRGB == false and rt.isDataSRGB == false and rt.isReadable == false)
rt.autoGenerateMips = true
fails("needs useMipMap on and autoGenerateMips off", function() rt:GenerateMips() end)
assert(rt:Create() == true and rt:IsCreated())
fails("Argument missmatch, expect 1, got 2", function() return rt.Create(rt, 1) end)

-- The lifecycle entries and their counts.
assert(select("#", rt:DiscardContents()) == 0)
rt:DiscardContents(true, false)
fails("Argument missmatch.", function() rt:DiscardContents(true) end)
fails("Argument missmatch.", function() rt:DiscardContents(1, 0) end)
rt:ResolveAntiAliasedSurface()
rt:ResolveAntiAliasedSurface(nil)
rt:ResolveAntiAliasedSurface(copy)
fails("Argument missmatch.", function() rt:ResolveAntiAliasedSurface(Texture2D.New(2, 2)) end)
fails("Argument missmatch.", function() rt:ResolveAntiAliasedSurface(copy, copy) end)
rt:SetGlobalShaderProperty("_GrabTexture")
fails("Argument missmatch, expect 2, got 1", function() rt.SetGlobalShaderProperty(rt) end)
fails("NullReference", function() rt.Create(nil) end)
fails("NullReference", function() rt.DiscardContents(nil) end)
fails("NullReference", function() rt.ResolveAntiAliasedSurface(nil, nil) end)

-- Stencil bits come with a depth buffer of 24 or 32 bits; nil has none.
assert(RenderTexture.SupportsStencil(RenderTexture.New(4, 4, 24)) == true)
assert(RenderTexture.SupportsStencil(RenderTexture.New(4, 4, 16)) == false)
assert(RenderTexture.SupportsStencil(nil) == false)
fails("Argument missmatch, expect 1, got 0", function() return RenderTexture.SupportsStencil() end)
fails("Bad type of argument 1", function() return RenderTexture.SupportsStencil(Texture2D.New(2, 2)) end)
