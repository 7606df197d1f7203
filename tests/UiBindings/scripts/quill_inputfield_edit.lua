-- Editing through the frame loop and key events, and the caret as caret and string positions.
local field = GameObject("field"):AddComponent(Quill_InputField.__id)
local label = GameObject("label"):AddComponent(ScribaVell.__id)
local hint = GameObject("hint"):AddComponent(ScribaVell.__id)
field.textComponent = label
field.placeholder = hint
local function key(name) field:ProcessEvent(Event.KeyboardEvent(name)) end
local function focus()
    field:ActivateInputField()
    assert(not field.isFocused, "the focus comes at the field's next update")
    QuillRig.Frame()
    assert(field.isFocused)
end

field.text = "old"
assert(label.text == "old" and not hint.enabled, "the label shows the text, the placeholder hides")
focus()
assert(field.selectionAnchorPosition == 0 and field.selectionFocusPosition == 3, "all selected on focus")
QuillRig.Type("new")
QuillRig.Frame()
assert(field.text == "new" and field.caretPosition == 3, field.text)
key("left")
key("backspace")
assert(field.text == "nw" and field.caretPosition == 1)
key("delete")
assert(field.text == "n" and field.stringPosition == 1)
key("backspace")
assert(field.text == "" and hint.enabled, "the placeholder shows for an empty text")

-- Escape ends the edit with the text it started from; Enter ends it with the text as it is.
QuillRig.Type("typed")
QuillRig.Frame()
key("escape")
assert(not field.isFocused and field.wasCanceled and field.text == "old", field.text)
focus()
assert(not field.wasCanceled)
QuillRig.Type("kept\nlost")
QuillRig.Frame()
assert(not field.isFocused and field.text == "kept", "Enter ends a single-line edit")
field.restoreOriginalTextOnEscape = false
focus()
QuillRig.Type("x")
QuillRig.Frame()
key("escape")
assert(field.text == "x" and field.wasCanceled, "no restore when switched off")

-- Reset on deactivation puts the caret at the start; without it the caret stays, and the selection
-- stays unless cleared.
field.text = "abcdef"
focus()
field.caretPosition = 4
field:DeactivateInputField(false)
assert(field.caretPosition == 0 and field.selectionAnchorPosition == 0)
field.resetOnDeActivation = false
focus()
field.selectionAnchorPosition = 1
field.selectionFocusPosition = 4
field:DeactivateInputField(false)
assert(field.selectionAnchorPosition == 1 and field.selectionFocusPosition == 4, "the selection stays")
focus()
assert(field.selectionAnchorPosition == 0 and field.selectionFocusPosition == 6)
field.selectionAnchorPosition = 2
field:DeactivateInputField(true)
assert(field.selectionAnchorPosition == 6 and field.caretPosition == 6, "cleared to the caret")
field.onFocusSelectAll = false
focus()
assert(field.selectionAnchorPosition == 6 and field.caretPosition == 6, "no select-all on focus")
field.selectionAnchorPosition = 0
field:ReleaseSelection()
assert(field.selectionAnchorPosition == 6)

-- Tags: the caret steps over them, the string positions count them.
field.text = "a<b>bc</b>d"
assert(label.text == field.text and label:GetParsedText() == "abcd")
local cases = { -- caret position, string position
    {0, 0}, {1, 4}, {2, 5}, {3, 10}, {4, 11},
}
for _, c in ipairs(cases) do
    field.caretPosition = c[1]
    assert(field.stringPosition == c[2], string.format("caret %d: string %d", c[1], field.stringPosition))
    field.stringPosition = c[2]
    assert(field.caretPosition == c[1])
end
field.stringPosition = 2
assert(field.stringPosition == 4 and field.caretPosition == 1, "inside a tag moves past it")
field.selectionStringAnchorPosition = 0
field.selectionStringFocusPosition = 10
assert(field.selectionAnchorPosition == 0 and field.selectionFocusPosition == 3)
-- Deleting removes shown characters and leaves the tags; "<" cannot be typed.
field.caretPosition = 3
key("backspace")
assert(field.text == "a<b>b</b>d", field.text)
key("backspace")
assert(field.text == "a<b></b>d" and field.caretPosition == 1, field.text)
QuillRig.Type("<i>Z")
QuillRig.Frame()
assert(field.text == "a<b></b>i>Zd", "typed where the caret's string position is: " .. field.text)
-- With rich-text editing the tags are text to edit: every code unit is a caret position.
field.isRichTextEditingAllowed = true
field.text = "a<b>c"
field.caretPosition = 2
assert(field.stringPosition == 2)
key("backspace")
assert(field.text == "ab>c")
field.isRichTextEditingAllowed = false
-- Without rich text the label shows the tags, and caret and string positions agree.
field.richText = false
assert(not label.richText)
field.text = "<b>x"
field.caretPosition = 2
assert(field.stringPosition == 2)
field.richText = true
assert(label.richText)

-- Limits: characters, and a multi-line field's lines; a read-only field takes nothing.
field.text = ""
field.characterLimit = 3
QuillRig.Type("abcdef")
QuillRig.Frame()
assert(field.text == "abc")
field.text = "wxyzz"
assert(field.text == "wxy", "a set text is cut to the limit")
field.characterLimit = 0
QuillRig.MultiLine(field)
field.lineLimit = 2
label.fontSize = 10 -- small enough that no line wraps in the label's 100 pixels
assert(field.multiLine and field.lineLimit == 2)
field.text = "one"
field:MoveTextEnd(false)
QuillRig.Type("\ntwo\nthree")
QuillRig.Frame()
assert(field.text == "one\ntwothree", "a third line is refused: " .. field.text)
-- Lines that wrap count too: at 36 pixels "twothree" takes two lines of the label's width.
field.pointSize = 36
field:MoveTextEnd(false)
QuillRig.Type("x")
QuillRig.Frame()
assert(field.text == "one\ntwothree", "no room for a character that makes a third line")
field.pointSize = 10
field.readOnly = true
QuillRig.Type("!")
QuillRig.Frame()
key("backspace")
assert(field.text == "one\ntwothree" and field.isFocused, "read-only: focused, unchanged")
field.readOnly = false

-- Line ends: of the laid-out line, or with ctrl of the text.
field.text = "first\nsecond"
field.caretPosition = 8
field:MoveToStartOfLine(false, false)
assert(field.caretPosition == 6)
field:MoveToEndOfLine(true, false)
assert(field.selectionAnchorPosition == 6 and field.caretPosition == 12)
field:MoveToStartOfLine(false, true)
assert(field.caretPosition == 0)
field:MoveToEndOfLine(false, false)
assert(field.caretPosition == 5)
field:MoveToEndOfLine(false, true)
assert(field.caretPosition == 12)

-- The point size is the label's, and the placeholder's too.
field:SetGlobalPointSize(24)
assert(field.pointSize == 24 and label.fontSize == 24 and hint.fontSize == 24)
field.pointSize = 18
assert(label.fontSize == 18 and hint.fontSize == 18)

-- Layout values: the label's preferred size, and the caret beside it.
assert(near(field.preferredWidth, label.preferredWidth + field.caretWidth + 1, 1e-3))
assert(near(field.preferredHeight, label.preferredHeight, 1e-3))

-- A submit focuses an unfocused field; a deselect ends the edit.
field:DeactivateInputField(false)
field:OnSubmit(nil)
QuillRig.Frame()
assert(field.isFocused)
field:OnDeselect(nil)
assert(not field.isFocused)
