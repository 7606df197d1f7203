-- Setting a label's text: the forms of "SetText" and "SetCharArray", chosen by count and argument kinds.
local label = GameObject("label"):AddComponent(ScribaVell.__id)
assert(getmetatable(label).__name == "ScribaVell")

local function chars(s)
    local a = Array.New(3, #s)
    for i = 1, #s do a[i - 1] = string.byte(s, i) end
    return a
end

fails("Argument missmatch.", function() label:SetText("alone") end)
label:SetText("plain", true)
assert(label.text == "plain")
label.text = "written"
assert(label.text == "written")

-- A number after the text fills its placeholders; "{n:d}" gives d decimals.
for _, case in ipairs({
    {{"Score {0}", 12}, "Score 12"},
    {{"{0:2} of {1}", 1.5, 3}, "1.50 of 3"},
    {{"{0}{1}{2}", 1, 2, 3}, "123"},
    {{"{0}{1}{2}{3}{4}{5}{6}{7}", 1, 2, 3, 4, 5, 6, 7, 8}, "12345678"},
    {{"{7} {0}", 1, 2, 3, 4, 5, 6, 7, 8}, "8 1"},
    {{"{9} stays", 1}, "{9} stays"},
}) do
    label:SetText(table.unpack(case[1]))
    assert(label.text == case[2], case[2] .. " ~= " .. label.text)
end
fails("Argument missmatch.", function() label:SetText("x", 1, 2, 3, 4, 5, 6, 7, 8, 9) end)

label:SetText(chars("from chars"))
assert(label.text == "from chars")
label:SetText(chars("abcdef"), 1, 3)
assert(label.text == "bcd")
label:SetCharArray(chars("array"))
assert(label.text == "array")
label:SetCharArray(chars("array"), 2, 2)
assert(label.text == "ra")
fails("Index and length", function() label:SetCharArray(chars("abc"), 2, 5) end)
assert(label.text == "ra", "a bad range changes nothing")
fails("Specified cast is not valid.", function() label:SetText(Array.New(Material.__id, 1)) end)

-- nil passes the array test only.
fails("Object reference not set", function() label:SetText(nil) end)
fails("Argument missmatch.", function() label:SetText(nil, 1) end)
fails("Argument missmatch.", function() label:SetText(nil, 1, 2, 3) end)
assert(label.text == "ra")

-- A nil receiver passes the receiver test and fails on the missing object.
local setText, preferred = label.SetText, label.GetPreferredValues
fails("Object reference not set", function() setText(nil, "x", true) end)
fails("Object reference not set", function() preferred(nil) end)

label.richText = true
label.text = "<b>bold</b> text"
assert(label:GetParsedText() == "bold text" and label.isUsingBold)
label.richText = false
assert(label:GetParsedText() == "<b>bold</b> text")
