-- Characters: requested into a dynamic font's texture, listed in its table, tested.
local d = Font.CreateDynamicFontFromOSFont("Arial", 16)
assert(d:HasCharacter(65) and d:HasCharacter(0x4e2d), "a dynamic font holds every character")
assert(d.characterInfo.Length == 0)
assert(select("#", d:RequestCharactersInTexture("AB")) == 0, "nothing is pushed")
local info = d.characterInfo
assert(info.Length == 2)
fails("Unkown type. type=CharacterInfo", function() return info[0] end)
d:RequestCharactersInTexture("BA")
assert(d.characterInfo.Length == 2, "characters already there stay")
d:RequestCharactersInTexture("A", 32)
assert(d.characterInfo.Length == 3, "another size is another glyph")
d:RequestCharactersInTexture("A", 16)
assert(d.characterInfo.Length == 3, "the font's own size is the same glyph")
d:RequestCharactersInTexture("中")
assert(d.characterInfo.Length == 4)

-- A font of its own holds what its table lists; requests do not add to it.
local f = Font("bitmap")
assert(not f:HasCharacter(65))
f:RequestCharactersInTexture("A")
assert(f.characterInfo.Length == 0 and not f:HasCharacter(65))
f.characterInfo = info
assert(f:HasCharacter(65) and f:HasCharacter(66) and not f:HasCharacter(67))
assert(f.characterInfo.Length == 2)
fails("InvalidCast", function() f.characterInfo = Array.New(Vector3.__id or 30, 1) end)
fails("NullReference", function() f.characterInfo = nil end)
assert(f.characterInfo.Length == 2, "kept after failures")

-- Argument checks.
fails("Bad type of argument 2, expect", function() return f:HasCharacter("A") end)
fails("Bad type of argument 2, expect", function() return f:HasCharacter(70000) end)
fails("Argument missmatch, expect 2, got 1", function() return f.HasCharacter(f) end)
fails("Argument missmatch.", function() d:RequestCharactersInTexture("A", 16, 1) end)
fails("Argument missmatch.", function() d:RequestCharactersInTexture("A", 1.5) end)
fails("Argument missmatch.", function() d:RequestCharactersInTexture(5) end)
fails("Argument missmatch.", function() d:RequestCharactersInTexture() end)
