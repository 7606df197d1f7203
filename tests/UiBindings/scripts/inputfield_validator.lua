local field = GameObject("field"):AddComponent(InputField.__id)
local seen = {}
-- Upper-cases letters, refuses digits, keeps anything else.
local upper = Delegate.InputField_OnValidateInput(function(text, index, added)
    seen[#seen + 1] = text .. "|" .. index .. "|" .. added
    if added >= 48 and added <= 57 then return 0 end
    if added >= 97 and added <= 122 then return added - 32 end
    return added
end)
field.onValidateInput = upper
assert(field.onValidateInput ~= nil and field.onValidateInput.__type == "Delegate")

field:ActivateInputField()
FieldRig.Frame()
assert(field.isFocused, "focused at the field's next update")
FieldRig.Type("ab1-c")
FieldRig.Frame()
assert(field.text == "AB-C", field.text)
assert(seen[1] == "|0|97" and seen[2] == "A|1|98" and seen[3] == "AB|2|49" and seen[5] == "AB-|3|99",
    table.concat(seen, ","))

-- Setting the text passes each character through the validator too.
field.text = "x9y"
assert(field.text == "XY", field.text)

-- A validator that returns nothing keeps every character out, and each failure is reported, not raised.
local silent = Delegate.InputField_OnValidateInput(function() end)
field.onValidateInput = silent
field:MoveTextEnd(false)
FieldRig.Type("zz")
FieldRig.Frame()
assert(field.text == "XY", field.text)
-- So does one that fails.
field.onValidateInput = Delegate.InputField_OnValidateInput(function() error("broken validator") end)
FieldRig.Type("q")
FieldRig.Frame()
assert(field.text == "XY", field.text)

-- A delegate of another creator is refused and the validator stays.
field.onValidateInput = upper
fails("InvalidCast", function() field.onValidateInput = Delegate.OrrinAction(function() end) end)
assert(field.onValidateInput ~= nil)
field:MoveTextEnd(false)
FieldRig.Type("d")
FieldRig.Frame()
assert(field.text == "XYD", field.text)

-- A bare function is no delegate.
fails("Bad type of argument", function() field.onValidateInput = function() return 65 end end)
-- nil removes it.
field.onValidateInput = nil
assert(field.onValidateInput == nil)
FieldRig.Type("e5")
FieldRig.Frame()
assert(field.text == "XYDe5", field.text)
