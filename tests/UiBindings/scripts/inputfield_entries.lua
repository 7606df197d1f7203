local field = GameObject("field"):AddComponent(InputField.__id)
assert(field.__type == "InputField" and InputField.__type == "InputField")
assert(InputField.New == nil, "no factory")

checkSurface("InputField", field, "InputField")

-- Defaults.
assert(field.text == "" and field.characterLimit == 0 and field.caretWidth == 1)
assert(field.asteriskChar == 42, "a char reads as its code")
assert(near(field.caretBlinkRate, 0.85))
assert(field.shouldActivateOnSelect == true and field.readOnly == false and field.multiLine == false)
assert(field.contentType == InputField_ContentType.Standard and field.lineType == nputField_LineType.SingleLine)
assert(field.onValidateInput == nil and field.textComponent == nil and field.placeholder == nil)
assert(field.minWidth == 0 and field.flexibleWidth == -1 and field.flexibleHeight == -1 and field.layoutPriority == 1)
assert(field.onValueChanged.__type == "InputField_OnChangeEvent")
assert(field.onSubmit.__type == "InputField_SubmitEvent")
assert(field.onSubmit == field.onSubmit, "the field's own event object")
