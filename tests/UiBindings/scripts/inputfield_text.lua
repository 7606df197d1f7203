local field = GameObject("field"):AddComponent(InputField.__id)
-- Scripts swap the field's event objects.
local own = field.onValueChanged
local fresh = InputField_OnChangeEvent.New()
field.onValueChanged = fresh
assert(field.onValueChanged == fresh and field.onValueChanged ~= own)
field.onSubmit = nil
assert(field.onSubmit == nil)
field.onValueChanged = nil
field.text = "no event to raise"
field.onValueChanged = own

field.text = "hello"
assert(field.text == "hello")
field:SetTextWithoutNotify("world")
assert(field.text == "world")

-- Caret and selection are clamped to the text; the caret collapses the selection.
field.caretPosition = 99
assert(field.caretPosition == 5 and field.selectionAnchorPosition == 5 and field.selectionFocusPosition == 5)
field.selectionAnchorPosition = -3
assert(field.selectionAnchorPosition == 0)
field:MoveTextStart(true)
assert(field.selectionFocusPosition == 0)
field:MoveTextEnd(true)
assert(field.selectionAnchorPosition == 0 and field.selectionFocusPosition == 5)
field:MoveTextStart(false)
assert(field.selectionAnchorPosition == 0 and field.caretPosition == 0)

-- Content kinds set the line, input and validation kinds; setting one of those makes the content custom.
field.contentType = InputField_ContentType.Pin
assert(field.inputType == InputField_InputType.Password)
assert(field.characterValidation == InputField_CharacterValidation.Integer)
assert(field.lineType == nputField_LineType.SingleLine and not field.multiLine)
field.lineType = nputField_LineType.MultiLineNewline
assert(field.multiLine and field.contentType == InputField_ContentType.Custom)
field.contentType = InputField_ContentType.Standard
field.lineType = nputField_LineType.MultiLineSubmit
assert(field.contentType == InputField_ContentType.Standard, "standard content takes any line kind")
field.text = "a\tb\nc"
assert(field.text == "a\tb\nc", "a multi-line field keeps new lines")
field.lineType = nputField_LineType.SingleLine
field.text = "a\tb\nc"
assert(field.text == "abc", "a single-line field drops them")

-- The integer validation applies to set text too.
field.characterValidation = InputField_CharacterValidation.Integer
field.text = "-1a2-3"
assert(field.text == "-123", field.text)

-- Plain settings.
field.asteriskChar = 35
assert(field.asteriskChar == 35)
field.caretWidth = 9
assert(field.caretWidth == 5, "caret width is 1 to 5")
field.caretColor = Color(1, 0, 0, 1)
assert(field.caretColor.r == 1 and field.caretColor.g == 0)
field.readOnly = true
assert(field.readOnly)

-- The label and placeholder follow the text.
FieldRig.Dress(field)
field.readOnly = false
field.characterValidation = InputField_CharacterValidation.None
field.text = ""
assert(FieldRig.Label(field) == "" and FieldRig.PlaceholderShown(field))
field.text = "abc"
assert(FieldRig.Label(field) == "abc" and not FieldRig.PlaceholderShown(field))
field.inputType = InputField_InputType.Password
assert(FieldRig.Label(field) == "###", FieldRig.Label(field))
assert(field.preferredWidth > 0 and field.preferredHeight > 0)
-- The label pushes under its own class: "Text" once that class is bound.
local ok, label = pcall(function() return field.textComponent end)
if Text ~= nil then
    assert(ok and label.__type == "Text", tostring(label))
else
    assert(not ok and string.find(tostring(label), "Unkown type", 1, true), tostring(label))
end
-- A placeholder of a graphic kind without a binding cannot cross.
FieldRig.Swatch(field)
fails("Unkown type. type=Swatch", function() return field.placeholder end)
