local field = GameObject("field"):AddComponent(InputField.__id)
field.text = "old"

field:ActivateInputField()
assert(not field.isFocused, "the focus comes at the field's next update")
FieldRig.Frame()
assert(field.isFocused and not field.wasCanceled)
assert(field.selectionAnchorPosition == 0 and field.selectionFocusPosition == 3, "all selected")

FieldRig.Type("new")
FieldRig.Frame()
assert(field.text == "new", field.text)
assert(field.caretPosition == 3)

-- Key events through ProcessEvent.
field:ProcessEvent(Event.KeyboardEvent("backspace"))
field:ProcessEvent(Event.KeyboardEvent("s"))
assert(field.text == "nes", field.text)
local enter = Event.KeyboardEvent("return")
field:ProcessEvent(enter)
assert(not field.isFocused, "Enter ends a single-line edit")
assert(field.caretPosition == 0)

-- Typing after the edit ended changes nothing.
FieldRig.Type("zzz")
FieldRig.Frame()
assert(field.text == "nes")

-- Deactivation ends an edit at once; a read-only field is focused but takes no text.
field.readOnly = true
field:ActivateInputField()
FieldRig.Frame()
assert(field.isFocused)
FieldRig.Type("abc")
FieldRig.Frame()
assert(field.text == "nes")
field:DeactivateInputField()
assert(not field.isFocused)

-- The layout calls take the receiver alone and change nothing.
field:Rebuild(CanvasUpdate and CanvasUpdate.LatePreRender or 4)
field:LayoutComplete()
field:GraphicUpdateComplete()
field:CalculateLayoutInputHorizontal()
field:CalculateLayoutInputVertical()
field:ForceLabelUpdate()
assert(field.text == "nes")
