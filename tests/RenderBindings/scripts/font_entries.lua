-- "Font": its entries, its factory, metrics and material.
checkSurface("Font", Font, "Font")
local f = Font()
assert(getmetatable(f).__name == "Font" and f.name == "")
checkSurface("Font", f, "Font")

-- The factory: nothing or a name; anything else matches no form.
assert(Font.New("Title").name == "Title" and Font("Body").name == "Body")
fails("Argument missmatch.", Font.New, 5)
fails("Argument missmatch.", Font.New, "a", "b")
fails("Argument missmatch.", function() return Font(true) end)

-- A font of its own: nothing dynamic, no size, no material.
assert(f.dynamic == false and f.fontSize == 0 and f.ascent == 0 and f.lineHeight == 0 and f.material == nil)
assert(f.fontNames.Length == 0 and f.characterInfo.Length == 0)

-- A dynamic font from the operating system's fonts, by one name or an array of names.
local d = Font.CreateDynamicFontFromOSFont("Arial", 20)
assert(getmetatable(d).__name == "Font" and d.name == "Arial" and d.dynamic == true)
-- No Arial here: measured as DejaVu Sans, whose ascender is 1901 and height 2384 of its 2048 units per em,
-- so 18.56 and 23.28 pixels at 20, rounded.
assert(d.fontSize == 20 and d.ascent == 19 and d.lineHeight == 23, d.ascent .. " " .. d.lineHeight)
assert(d.fontNames.Length == 1 and d.fontNames[0] == "Arial")
assert(d.material ~= nil and d.material.name == "Font Material")
local names = Array.New(String and String.__id or 14, 2)
names[0] = "Noto Sans"
names[1] = "DejaVu Sans"
local two = Font.CreateDynamicFontFromOSFont(names, 12)
assert(two.name == "Noto Sans" and two.fontNames.Length == 2 and two.fontNames[1] == "DejaVu Sans" and two.fontSize == 12)
-- nil takes the array form and is no array: refused.
fails("NullReference", Font.CreateDynamicFontFromOSFont, nil, 12)
fails("InvalidCast", Font.CreateDynamicFontFromOSFont, Array.New(Vector3.__id or 30, 1), 12)
fails("Argument missmatch.", Font.CreateDynamicFontFromOSFont, 1, 12)
fails("Argument missmatch.", Font.CreateDynamicFontFromOSFont, "Arial")
fails("Argument missmatch.", Font.CreateDynamicFontFromOSFont, "Arial", 1.5)

-- The names it draws from, and the material, are the script's to change.
d.fontNames = names
assert(d.fontNames.Length == 2 and d.fontNames[0] == "Noto Sans")
names[0] = "changed"
assert(d.fontNames[0] == "Noto Sans", "the font keeps its own names")
fails("InvalidCast", function() d.fontNames = Array.New(Vector3.__id or 30, 1) end)
fails("NullReference", function() d.fontNames = nil end)
assert(d.fontNames.Length == 2)
local m = RenderSource.Material("text")
d.material = m
assert(d.material == m)
fails("Bad type of argument 2, expect 'Material'", function() d.material = d end)
assert(d.material == m)
d.material = nil
assert(d.material == nil)

-- The most vertices drawing a string can need: four per character and four more.
assert(Font.GetMaxVertsForString("") == 4 and Font.GetMaxVertsForString("abc") == 16)
assert(Font.GetMaxVertsForString("中文") == 12, "characters, not bytes")
fails("Argument missmatch, expect 1, got 0", Font.GetMaxVertsForString)
fails("Argument missmatch, expect 0, got 1", Font.GetOSInstalledFontNames, 1)
fails("Argument missmatch, expect 0, got 1", Font.GetPathsToOSFonts, 1)
-- Entries with no font fail as null references.
fails("NullReference", function() return f.HasCharacter(nil, 65) end)
fails("NullReference", function() return f.RequestCharactersInTexture(nil, "a") end)
