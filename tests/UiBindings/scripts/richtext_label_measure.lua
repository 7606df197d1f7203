-- Measurement with DejaVu Sans's glyphs, against FreeType's own advances and line height ("Glyphs").
local W, H = Glyphs.Width, Glyphs.LineHeight
local function sized(v, x, y) return near(v.x, x, 1e-3) and near(v.y, y, 1e-3) end
local label = GameObject("label"):AddComponent(ScribaVell.__id)
label.fontSize = 10
label.text = "abcd\nef"
assert(sized(label:GetPreferredValues(), W("abcd", 10), 2 * H(10)), tostring(label:GetPreferredValues()))
assert(near(label.preferredWidth, W("abcd", 10), 1e-3) and near(label.preferredHeight, 2 * H(10), 1e-3))
assert(sized(label:GetPreferredValues("abc"), W("abc", 10), H(10)))
label.enableWordWrapping = true
-- A width between "ab" and "abc" holds two characters a line.
local two = (W("ab", 10) + W("abc", 10)) / 2
assert(sized(label:GetPreferredValues(two, 100), math.max(W("ab", 10), W("cd", 10), W("ef", 10)), 3 * H(10)))
local three = (W("abc", 10) + W("abcd", 10)) / 2
assert(sized(label:GetPreferredValues("abcdef", three, 100), math.max(W("abc", 10), W("def", 10)), 2 * H(10)))
label.enableWordWrapping = false
assert(sized(label:GetPreferredValues(two, 100), W("abcd", 10), 2 * H(10)))
label.margin = Vector4(1, 2, 3, 4)
assert(sized(label:GetPreferredValues("ab"), W("ab", 10) + 4, H(10) + 6))
label.margin = Vector4(0, 0, 0, 0)

-- The visible part.
label.rectTransform.sizeDelta = Vector2(100, 100)
label.text = "one two three"
assert(sized(label:GetRenderedValues(), W("one two three", 10), H(10)))
label.maxVisibleCharacters = 3
assert(sized(label:GetRenderedValues(), W("one", 10), H(10)))
assert(sized(label:GetRenderedValues(false), W("one two three", 10), H(10)))
label.maxVisibleCharacters = 99999
label.maxVisibleWords = 2
assert(near(label.renderedWidth, W("one two", 10), 1e-3), label.renderedWidth)
label.maxVisibleWords = 99999
label.text = "a\nb\nc"
label.maxVisibleLines = 2
assert(near(label.renderedHeight, 2 * H(10), 1e-3))
label.maxVisibleLines = 99999
label.firstVisibleCharacter = 2
assert(label.firstVisibleCharacter == 2 and near(label.renderedHeight, 2 * H(10), 1e-3), label.renderedHeight)
label.firstVisibleCharacter = 0

-- Overflow: the rectangle holds two lines and half of a third.
label.rectTransform.sizeDelta = Vector2(100, 2.5 * H(10))
label.text = "a\nb"
assert(not label.isTextOverflowing and label.firstOverflowCharacterIndex == -1)
label.text = "a\nb\nc"
assert(label.isTextOverflowing and label.isTextTruncated and label.firstOverflowCharacterIndex == 2)

fails("Argument missmatch.", function() label:GetPreferredValues(1) end)
fails("Argument missmatch.", function() label:GetRenderedValues(1) end)
local b = label.bounds
assert(b ~= nil and label.textBounds ~= nil)
