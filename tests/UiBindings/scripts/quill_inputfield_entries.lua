local field = GameObject("field"):AddComponent(Quill_InputField.__id)
assert(field.__type == "Quill_InputField" and Quill_InputField.__type == "Quill_InputField")
assert(Quill_InputField.New == nil, "no factory")
assert(getmetatable(field).__name == "Quill_InputField")
assert(field:IsInteractable(), "a selectable")

checkSurface("Quill_InputField", field, "Quill_InputField")
-- No validator, events or kinds of the canvas input field.
for _, name in ipairs({"onValidateInput", "onValueChanged", "onSubmit", "contentType", "lineType", "inputType",
    "characterValidation", "fontAsset", "verticalScrollbar", "shouldActivateOnSelect"}) do
    assert(field[name] == nil, name .. " is not registered")
end

-- Defaults.
assert(field.text == "" and field.characterLimit == 0 and field.lineLimit == 1 and field.caretWidth == 1)
assert(field.asteriskChar == 42, "a char reads as its code")
assert(near(field.caretBlinkRate, 0.85) and field.scrollSensitivity == 1 and field.pointSize == 14)
assert(field.onFocusSelectAll and field.resetOnDeActivation and field.restoreOriginalTextOnEscape)
assert(field.richText and not field.isRichTextEditingAllowed and not field.readOnly)
assert(not field.shouldHideMobileInput and not field.shouldHideSoftKeyboard and not field.customCaretColor)
assert(not field.isFocused and not field.multiLine and not field.wasCanceled)
assert(field.textComponent == nil and field.textViewport == nil and field.placeholder == nil)
assert(field.minWidth == 0 and field.flexibleWidth == -1 and field.flexibleHeight == -1 and field.layoutPriority == 1)
assert(field.preferredWidth == 0 and field.preferredHeight == 0, "nothing to measure without a label")

-- The looks and the soft keyboard's switches keep what is set.
field.caretColor = Color(1, 0, 0, 1)
field.selectionColor = Color(0, 1, 0, 0.5)
field.shouldHideSoftKeyboard = true
field.caretWidth = 9
assert(field.caretColor == Color(1, 0, 0, 1) and field.selectionColor == Color(0, 1, 0, 0.5))
assert(field.shouldHideSoftKeyboard and field.caretWidth == 5, "the caret is 1 to 5 pixels wide")
field.caretWidth = 0
assert(field.caretWidth == 1)
