local field = GameObject("field"):AddComponent(Quill_InputField.__id)
fails("Argument missmatch, expect 2, got 1", function() field:DeactivateInputField() end)
fails("Argument missmatch, expect 3, got 2", function() field:MoveToEndOfLine(true) end)
fails("Argument missmatch, expect 3, got 2", function() field:MoveToStartOfLine(false) end)
fails("Argument missmatch, expect 2, got 1", function() field:SetGlobalPointSize() end)
fails("Argument missmatch, expect 1, got 2", function() field:ReleaseSelection(1) end)

-- The label crosses under its own class; another kind of label cannot.
local label = GameObject("label"):AddComponent(ScribaVell.__id)
field.textComponent = label
assert(getmetatable(field.textComponent).__name == "ScribaVell" and field.textComponent == label)
fails("Bad type of argument 2", function() field.textComponent = GameObject("other"):AddComponent(Text.__id) end)
assert(field.textComponent == label, "kept after a refused write")
field.textComponent = nil
assert(field.textComponent == nil)
QuillRig.LooseLabel(field)
fails("Unkown type. type=LooseLabel", function() return field.textComponent end)
field.textComponent = label

-- The asterisk is a character code.
field.asteriskChar = 8226
assert(field.asteriskChar == 8226)
fails("Bad type of argument 2", function() field.asteriskChar = "*" end)
fails("Bad type of argument 2", function() field.asteriskChar = 70000 end)
assert(field.asteriskChar == 8226)

-- The read-only values refuse writes.
for _, name in ipairs({"isFocused", "multiLine", "wasCanceled", "minWidth", "preferredWidth", "flexibleWidth",
    "minHeight", "preferredHeight", "flexibleHeight", "layoutPriority"}) do
    fails("read-only", function() field[name] = field[name] end)
end

-- A nil receiver fails inside, as a Lua error.
local activate, moveTextEnd = field.ActivateInputField, field.MoveTextEnd
fails("Null", function() activate(nil) end)
fails("Null", function() moveTextEnd(nil, false) end)
-- Events need their data.
fails("Object reference not set", function() field:OnPointerDown(nil) end)
fails("Object reference not set", function() field:OnScroll(nil) end)
