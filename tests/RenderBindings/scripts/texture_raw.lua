local t = Texture2D.New(2, 2)
t:SetPixel(1, 0, Color(1, 0, 0.2, 1))
local raw = t:GetRawTextureData()
assert(raw.__type == "Array" and raw.Length == (4 + 1) * 4, "every level, 4 bytes a pixel")
assert(raw[4] == 255 and raw[5] == 0 and raw[6] == 51 and raw[7] == 255 and math.type(raw[4]) == "integer")

for i = 0, raw.Length - 1 do raw[i] = i end
assert(select("#", t:LoadRawTextureData(raw)) == 0)
local c = t:GetPixels32(0)
assert(c[1].r == 4 and c[1].a == 7)
assert(t:GetPixels32(1)[0].r == 16, "the smaller level comes from the data too")
fails("Argument missmatch.", function() return t:GetPixels32(0, 0) end)

fails("Bad type of argument 2", function() t:LoadRawTextureData("\1\2\3\4") end)
fails("InvalidCast", function() t:LoadRawTextureData(Array.New(6, 20)) end)
fails("takes 20 bytes, not 3", function() t:LoadRawTextureData(Array.New(8, 3)) end)
fails("Argument missmatch, expect 2, got 1", function() t.LoadRawTextureData(t) end)
assert(t:GetPixels32()[1].r == 4, "refused data changes nothing")

-- There is no compressed format: the pixels stay as they are.
t:Compress(false)
assert(t:GetPixels32()[1].r == 4)
fails("Bad type of argument 2", function() t:Compress(1) end)
