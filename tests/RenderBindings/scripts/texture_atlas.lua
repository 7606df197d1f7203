-- GenerateAtlas fills the script's own list and pushes only its boolean.
local sizes = Array.New(Vector2.__id or 28, 3)
sizes[0] = Vector2(30, 20); sizes[1] = Vector2(10, 40); sizes[2] = Vector2(20, 20)
local results = List.New(Rect.__id or 22)
assert(select("#", Texture2D.GenerateAtlas(sizes, 2, 64, results)) == 1)
assert(results.Count == 3, "one rectangle a size, in order")
for i = 0, 2 do
    local r = results[i]
    assert(r.width == sizes[i].x and r.height == sizes[i].y, "rectangle " .. i)
    assert(r.x >= 0 and r.y >= 0 and r.x + r.width <= 64 and r.y + r.height <= 64, "inside the atlas")
    for j = 0, i - 1 do
        local o = results[j]
        local apart = r.x >= o.x + o.width + 2 or o.x >= r.x + r.width + 2 or
            r.y >= o.y + o.height + 2 or o.y >= r.y + r.height + 2
        assert(apart, "rectangles " .. j .. " and " .. i .. " keep the padding between them")
    end
end

-- Sizes that do not fit give false and leave the list as it was.
assert(Texture2D.GenerateAtlas(sizes, 2, 32, results) == false and results.Count == 3)
local empty = List.New(Rect.__id or 22)
assert(Texture2D.GenerateAtlas(Array.New(Vector2.__id or 28, 0), 0, 16, empty) == true and empty.Count == 0)
fails("InvalidCast", function() Texture2D.GenerateAtlas(sizes, 2, 64, List.New(Vector2.__id or 28)) end)
fails("InvalidCast", function() Texture2D.GenerateAtlas(Array.New(Rect.__id or 22, 1), 2, 64, results) end)
fails("the padding must not be negative", function() Texture2D.GenerateAtlas(sizes, -1, 64, results) end)
fails("Argument missmatch, expect 4, got 3", function() Texture2D.GenerateAtlas(sizes, 2, 64) end)
assert(results.Count == 3)

-- PackTextures makes this texture the atlas and gives each texture's rectangle in atlas coordinates.
local red, blue = Texture2D.New(8, 8), Texture2D.New(4, 4)
red:SetPixels(0, 0, 8, 8, (function()
    local a = Array.New(Color.__id or 20, 64)
    for i = 0, 63 do a[i] = Color(1, 0, 0, 1) end
    return a
end)())
blue:SetPixel(2, 1, Color(0, 0, 1, 1))
local textures = Array.New(Texture2D.__id, 2)
textures[0] = red; textures[1] = blue
local atlas = Texture2D.New(1, 1)
local rects = atlas:PackTextures(textures, 1)
assert(rects.__type == "Array" and rects.Length == 2)
assert(atlas.width == 16 and atlas.height == 8, "the smallest power-of-two atlas that holds both")
local r0, r1 = rects[0], rects[1]
assert(near(r0.width, 8 / 16) and near(r0.height, 1) and near(r1.width, 4 / 16) and near(r1.height, 4 / 8))
local px = atlas:GetPixel(math.floor(r0.x * 16) + 3, math.floor(r0.y * 8) + 3)
assert(px.r == 1 and px.a == 1, "the red texture's pixels")
local bx, by = math.floor(r1.x * 16 + 0.5), math.floor(r1.y * 8 + 0.5)
assert(atlas:GetPixel(bx + 2, by + 1).b == 1 and atlas:GetPixel(bx, by).a == 0, "the blue texture's pixels")

-- Too small an atlas scales the textures down together.
local small = Texture2D.New(1, 1)
local scaled = small:PackTextures(textures, 0, 8)
assert(small.width <= 8 and small.height <= 8)
assert(scaled.Length == 2 and near(scaled[0].width * small.width, 4), "half the size")
local last = Texture2D.New(1, 1)
assert(last:PackTextures(textures, 0, 8, true).Length == 2 and last.isReadable == false)

fails("Argument missmatch.", function() atlas:PackTextures(textures) end)
fails("Argument missmatch.", function() atlas:PackTextures(textures, 0, 64, 1) end)
fails("Argument missmatch.", function() atlas:PackTextures(5, 0) end)
fails("InvalidCast", function() atlas:PackTextures(Array.New(6, 1), 0) end)
local holes = Array.New(Texture2D.__id, 1)
fails("a texture to pack is null", function() atlas:PackTextures(holes, 0) end)
assert(atlas.width == 16, "a refused packing changes nothing")
assert(atlas:PackTextures(Array.New(Texture2D.__id, 0), 0).Length == 0)
