-- The label's spacings, kerning, direction and auto sizing shape its layout. Expected sizes come from
-- FreeType's advances ("Glyphs"); the spacings are hundredths of the font size.
local W, UW, H = Glyphs.Width, Glyphs.UnkernedWidth, Glyphs.LineHeight
local label = GameObject("label"):AddComponent(ScribaVell.__id)
label.fontSize = 20
local function size(text) return label:GetPreferredValues(text) end

local cases = {
    -- text, member, value, expected width, expected height
    {"a b c", "wordSpacing", 50, W("a b c", 20) + 2 * 10, H(20)},
    {"abc", "characterSpacing", 10, W("abc", 20) + 3 * 2, H(20)},
    {"a\nb\nc", "paragraphSpacing", 25, math.max(W("a", 20), W("b", 20), W("c", 20)), 3 * H(20) + 2 * 5},
    {"a\nb", "lineSpacing", 1.5, math.max(W("a", 20), W("b", 20)), 2 * 1.5 * H(20)},
}
for _, c in ipairs(cases) do
    local text, member, value, width, height = table.unpack(c)
    local was = label[member]
    label[member] = value
    local got = size(text)
    assert(near(got.x, width, 1e-3) and near(got.y, height, 1e-3),
        string.format("%s %g: %g x %g, expected %g x %g", member, value, got.x, got.y, width, height))
    label[member] = was
end

-- Kerning: DejaVu Sans kerns "AV"; without kerning the pair takes its plain advances.
assert(W("AVA", 20) < UW("AVA", 20), "the font kerns the pair")
assert(near(size("AVA").x, W("AVA", 20), 1e-3))
label.enableKerning = false
assert(near(size("AVA").x, UW("AVA", 20), 1e-3))
label.enableKerning = true

-- Right to left: the first character is drawn at the line's right end.
label.rectTransform.sizeDelta = Vector2(200, 100)
local left = label.rectTransform.rect.x
label.text = "ab"
label:ForceMeshUpdate(false, false)
assert(near(label.mesh.vertices[0].x, left, 1e-3), "left to right: 'a' at the left")
label.isRightToLeftText = true
label:ForceMeshUpdate(false, false)
assert(near(label.mesh.vertices[0].x, left + W("ab", 20) - W("a", 20), 1e-3), "right to left: 'a' after 'b'")
assert(near(label.mesh.vertices[4].x, left, 1e-3), "and 'b' at the left")
label.isRightToLeftText = false

-- Auto sizing: the largest size, in tenths from the minimum, at which the text fits the rectangle.
label.enableWordWrapping = false
label.rectTransform.sizeDelta = Vector2(120, 30)
label.fontSizeMin, label.fontSizeMax = 8, 72
label.text = "Fitting"
label.enableAutoSizing = true
local used = label.renderedHeight / H(1)
local function fits(s) return W("Fitting", s) <= 120 + 1e-3 and H(s) <= 30 + 1e-3 end
assert(fits(used) and not fits(used + 0.1), "auto size " .. used)
assert(used > 8 and used < 72)
label.text = "."
assert(near(label.renderedHeight, H(30 / H(1) - (30 / H(1) - 8) % 0.1), 0.05), "a short text grows to the height")
label.fontSizeMax = 12
assert(near(label.renderedHeight, H(12), 1e-3), "no larger than the maximum")
label.fontSizeMin, label.fontSizeMax = 40, 72
label.text = "Fitting"
assert(near(label.renderedHeight, H(40), 1e-3), "no smaller than the minimum")
label.enableAutoSizing = false
assert(near(label.renderedHeight, H(20), 1e-3), "the font size again")
