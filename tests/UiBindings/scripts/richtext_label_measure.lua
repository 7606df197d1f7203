-- Measurement by the headless metric: half the font size per character, the font size per line.
local label = GameObject("label"):AddComponent(ScribaVell.__id)
label.fontSize = 10
label.text = "abcd\nef"
assert(label:GetPreferredValues() == Vector2(20, 20))
assert(label.preferredWidth == 20 and label.preferredHeight == 20)
assert(label:GetPreferredValues("abc") == Vector2(15, 10))
label.enableWordWrapping = true
assert(label:GetPreferredValues(10, 100) == Vector2(10, 30), "two characters a line")
assert(label:GetPreferredValues("abcdef", 15, 100) == Vector2(15, 20))
label.enableWordWrapping = false
assert(label:GetPreferredValues(10, 100) == Vector2(20, 20))
label.margin = Vector4(1, 2, 3, 4)
assert(label:GetPreferredValues("ab") == Vector2(14, 16))
label.margin = Vector4(0, 0, 0, 0)

-- The visible part.
label.rectTransform.sizeDelta = Vector2(100, 100)
label.text = "one two three"
assert(label:GetRenderedValues() == Vector2(65, 10))
label.maxVisibleCharacters = 3
assert(label:GetRenderedValues() == Vector2(15, 10) and label:GetRenderedValues(false) == Vector2(65, 10))
label.maxVisibleCharacters = 99999
label.maxVisibleWords = 2
assert(label.renderedWidth == 35, label.renderedWidth)
label.maxVisibleWords = 99999
label.text = "a\nb\nc"
label.maxVisibleLines = 2
assert(label.renderedHeight == 20)
label.maxVisibleLines = 99999
label.firstVisibleCharacter = 2
assert(label.firstVisibleCharacter == 2 and label.renderedHeight == 20, label.renderedHeight)
label.firstVisibleCharacter = 0

-- Overflow: the rectangle holds two lines.
label.rectTransform.sizeDelta = Vector2(100, 20)
label.text = "a\nb"
assert(not label.isTextOverflowing and label.firstOverflowCharacterIndex == -1)
label.text = "a\nb\nc"
assert(label.isTextOverflowing and label.isTextTruncated and label.firstOverflowCharacterIndex == 2)

fails("Argument missmatch.", function() label:GetPreferredValues(1) end)
fails("Argument missmatch.", function() label:GetRenderedValues(1) end)
local b = label.bounds
assert(b ~= nil and label.textBounds ~= nil)
