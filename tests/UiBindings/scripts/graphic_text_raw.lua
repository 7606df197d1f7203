-- The text label and the raw image.
local t = GameObject("label"):AddComponent(Text.__id)
assert(getmetatable(t).__name == "Text")
t.text = "abcd\nef"
t.fontSize = 10
assert(t.text == "abcd\nef" and t.fontSize == 10)
-- The longest line's glyphs (DejaVu Sans without a font), two lines of the face's height.
assert(near(t.preferredWidth, Glyphs.Width("abcd", 10), 1e-3) and near(t.preferredHeight, 2 * Glyphs.LineHeight(10), 1e-3),
    t.preferredWidth .. "x" .. t.preferredHeight)
t.alignment = TextAnchor.LowerRight
assert(t.alignment == 8)
for name, value in pairs({supportRichText = false, resizeTextForBestFit = true, alignByGeometry = true}) do
    t[name] = value
    assert(t[name] == value, name)
end
t.resizeTextMinSize, t.resizeTextMaxSize, t.lineSpacing = 2, 30, 1.5
assert(t.resizeTextMinSize == 2 and t.resizeTextMaxSize == 30 and t.lineSpacing == 1.5)
assert(t.font == nil and t.mainTexture == nil)
local f = Font()
t.font = f
assert(t.font == f)
local ft = Texture2D(8, 8)
f.material = Material(nil)
f.material.mainTexture = ft
assert(t.mainTexture == ft, "a text draws from its font's texture")
assert(t.pixelsPerUnit == 1 and t.layoutPriority == 0 and t.minWidth == 0 and t.flexibleHeight == -1)
t:FontTextureChanged()
t:CalculateLayoutInputHorizontal()
t:CalculateLayoutInputVertical()

assert(Text.GetTextAnchorPivot(TextAnchor.UpperLeft) == Vector2(0, 1))
assert(Text.GetTextAnchorPivot(TextAnchor.MiddleCenter) == Vector2(0.5, 0.5))
assert(Text.GetTextAnchorPivot(TextAnchor.LowerRight) == Vector2(1, 0))
fails("Argument missmatch, expect 1, got 2", function() Text.GetTextAnchorPivot(TextAnchor.UpperLeft, 1) end)

local raw = GameObject("raw"):AddComponent(RawImage.__id)
assert(getmetatable(raw).__name == "RawImage")
assert(raw.texture == nil and raw.uvRect == Rect(0, 0, 1, 1))
local tex = Texture2D(40, 20)
raw.texture = tex
assert(raw.texture == tex and raw.mainTexture == tex)
raw.uvRect = Rect(0, 0, 0.5, 0.5)
local uv = raw.uvRect
uv.width = 1
assert(raw.uvRect == Rect(0, 0, 0.5, 0.5), "a Rect read is a copy")
raw:SetNativeSize()
assert(raw.rectTransform.sizeDelta == Vector2(20, 10))
local rt = RenderTexture(16, 16, 0)
raw.texture = rt
assert(getmetatable(raw.mainTexture).__name == "RenderTexture", "pushed under its own texture class")
assert(not pcall(function() raw.mainTexture = nil end))
