local expected = {
    InputField_CharacterValidation = {"None", "Integer", "Decimal", "Alphanumeric", "Name", "EmailAddress"},
    InputField_ContentType = {"Standard", "Autocorrected", "IntegerNumber", "DecimalNumber", "Alphanumeric", "Name",
        "EmailAddress", "Password", "Pin", "Custom"},
    InputField_InputType = {"Standard", "AutoCorrect", "Password"},
    nputField_LineType = {"SingleLine", "MultiLineSubmit", "MultiLineNewline"},
}
for module, names in pairs(expected) do
    local m = _G[module]
    assert(m ~= nil, module .. " is registered")
    for value, name in ipairs(names) do
        assert(m[name] == value - 1, module .. "." .. name .. " = " .. tostring(m[name]))
    end
end
assert(InputField_LineType == nil, "the line kinds are registered under their one name")
