local t = Texture2D.New(64, 32)
assert(t.__type == "Texture2D" and t.__id == Texture2D.__id)
assert(t.width == 64 and t.height == 32 and math.type(t.width) == "integer")
assert(Texture2D(4, 2).width == 4, "the call form")
assert(t.isReadable == true and t.mipmapCount == 7, "a full chain down to 1x1")
assert(near(t.texelSize.x, 1 / 64) and near(t.texelSize.y, 1 / 32))
assert(t.isDataSRGB == true and t.anisoLevel == 1 and t.mipMapBias == 0)
t.anisoLevel = 4
t.mipMapBias = -0.5
assert(t.anisoLevel == 4 and near(t.mipMapBias, -0.5))

fails("Argument missmatch, expect 2, got 3", function() return Texture2D.New(64, 32, 1) end)
fails("Argument missmatch, expect 2, got 1", function() return Texture2D.New(64) end)
fails("Bad type of argument 2", function() return Texture2D.New(64, 0.5) end)
fails("each side must be 1 to 16384 pixels", function() return Texture2D.New(0, 4) end)
fails("each side must be 1 to 16384 pixels", function() return Texture2D.New(4, 16385) end)

-- A 2D texture's size is fixed: the general setter refuses, and nothing changes.
fails("Not allowed to set the width of a Texture2D", function() t.width = 8 end)
fails("Not allowed to set the height of a Texture2D", function() t.height = 8 end)
assert(t.width == 64 and t.height == 32)

-- The update count is the engine's unsigned 32-bit counter.
assert(t.updateCount == 0 and math.type(t.updateCount) == "integer")
t:IncrementUpdateCount()
assert(t.updateCount == 1)
fails("Argument missmatch, expect 1, got 2", function() return t.IncrementUpdateCount(t, 1) end)

-- Reinitialize gives a new size and fresh pixels; a size it refuses changes nothing.
t:SetPixel(0, 0, Color(1, 1, 1, 1))
assert(t:Reinitialize(16, 8) == true)
assert(t.width == 16 and t.height == 8 and t.mipmapCount == 5)
assert(t:GetPixel(0, 0).a == 0, "fresh pixels are transparent black")
assert(t:Reinitialize(0, 8) == false and t.width == 16)
fails("Argument missmatch, expect 3, got 2", function() return t:Reinitialize(16) end)

-- A nil object passes the class test and then fails before the engine is called.
fails("NullReference", function() return t.GetPixel(nil, 0, 0) end)
fails("NullReference", function() return t.Apply(nil) end)
fails("Argument missmatch.", function() return t.GetPixel(RenderTexture.New(4, 4, 0), 0, 0) end)
