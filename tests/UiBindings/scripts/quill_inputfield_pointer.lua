-- Clicks through the event system: a press between two characters puts the caret there, in both input
-- fields. The boundaries come from FreeType's advances ("Glyphs"), apart from the engine's layout.
local y = 140 - H(20) / 2 -- the middle of the first line

local function boundaries(shown)
    local xs = {}
    for k = 0, #shown do xs[k] = 110 + W(string.sub(shown, 1, k), 20) end
    return xs
end

-- The field takes the focus on its first click (all selected), and the caret from later ones.
local function clickAll(field, shown, expected)
    QuillRig.Click(250, 120)
    QuillRig.Frame()
    assert(field.isFocused, "the first click focuses")
    assert(field.selectionAnchorPosition == 0 and field.selectionFocusPosition == #shown, "all selected")
    local xs = boundaries(shown)
    for k = 0, #shown do
        for _, nudge in ipairs({-1.5, 1.5}) do
            QuillRig.Click(xs[k] + nudge, y)
            assert(field.caretPosition == k, string.format("boundary %d nudged %g: caret %d", k, nudge, field.caretPosition))
            assert(field.selectionAnchorPosition == k, "a click leaves no selection")
            if expected then
                local got = field.stringPosition
                assert(got == expected[k], string.format("boundary %d: string position %d, expected %d", k, got, expected[k]))
            end
        end
    end
end

local quill = buildField("Quill", Quill_InputField, ScribaVell, 20)
quill.text = "Hello"
clickAll(quill, "Hello", {[0] = 0, 1, 2, 3, 4, 5})

-- With tags the caret counts the shown characters and the string position the text's.
quill:DeactivateInputField(false)
quill.text = "H<b>el</b>lo"
clickAll(quill, "Hello", {[0] = 0, 4, 5, 10, 11, 12})

-- A click past the end of the text puts the caret at the end.
QuillRig.Click(380, y)
assert(quill.caretPosition == 5 and quill.stringPosition == 12)
-- Without select-all on focus, the click that focuses places the caret too.
quill:DeactivateInputField(false)
quill.onFocusSelectAll = false
quill.text = "Hello"
local xs = boundaries("Hello")
QuillRig.Click(xs[2] + 1, y)
assert(quill.isFocused and quill.caretPosition == 2 and quill.selectionAnchorPosition == 2, quill.caretPosition)
quill:DeactivateInputField(true)
quill.gameObject:SetActive(false)

-- The canvas input field, its caret from its text label.
local plain, text = buildField("Plain", InputField, Text, 20)
plain.text = "Wave it"
clickAll(plain, "Wave it")

-- A drag from one boundary to another selects what lies between.
xs = boundaries("Wave it")
QuillRig.Press(xs[1] + 1, y)
QuillRig.Move(xs[3], y)
QuillRig.Move(xs[4] + 1, y)
QuillRig.Release(xs[4] + 1, y)
assert(plain.selectionAnchorPosition == 1 and plain.selectionFocusPosition == 4,
    plain.selectionAnchorPosition .. ".." .. plain.selectionFocusPosition)
