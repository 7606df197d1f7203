local field = GameObject("field"):AddComponent(InputField.__id)
assert(field.__type == "InputField" and InputField.__type == "InputField")
assert(InputField.New == nil, "no factory")

local readWrite = [[text shouldHideMobileInput shouldActivateOnSelect customCaretColor readOnly caretBlinkRate
    caretWidth characterLimit caretPosition selectionAnchorPosition selectionFocusPosition asteriskChar caretColor
    selectionColor textComponent placeholder onSubmit onValueChanged onValidateInput contentType lineType inputType
    characterValidation]]
local readOnly = [[isFocused multiLine wasCanceled minWidth preferredWidth flexibleWidth minHeight preferredHeight
    flexibleHeight layoutPriority]]
local functions = [[SetTextWithoutNotify MoveTextEnd MoveTextStart OnBeginDrag OnDrag OnEndDrag OnPointerDown
    ProcessEvent OnUpdateSelected ForceLabelUpdate Rebuild LayoutComplete GraphicUpdateComplete ActivateInputField
    OnSelect OnPointerClick DeactivateInputField OnDeselect OnSubmit CalculateLayoutInputHorizontal
    CalculateLayoutInputVertical]]

for name in string.gmatch(readWrite, "%S+") do
    local ok, value = pcall(function() return field[name] end)
    assert(ok, name .. ": " .. tostring(value))
    local wrote, err = pcall(function() field[name] = value end)
    assert(wrote, name .. " should be writable: " .. tostring(err))
end
for name in string.gmatch(readOnly, "%S+") do
    local value = field[name]
    assert(value ~= nil, name .. " reads")
    local wrote = pcall(function() field[name] = value end)
    assert(not wrote, name .. " should be read-only")
end
for name in string.gmatch(functions, "%S+") do
    assert(type(field[name]) == "function", name .. " is not a function")
end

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
