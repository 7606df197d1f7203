-- Dropdown options: the record's factory forms, the option lists and the value within them.
local sprite = Sprite.Create(Texture2D.New(4, 4), Rect(0, 0, 4, 4), Vector2(0.5, 0.5))

local empty = Dropdown_OptionData.New()
assert(empty.text == "" and empty.image == nil and empty.__type == "Dropdown_OptionData")
local text = Dropdown_OptionData.New("first")
assert(text.text == "first" and text.image == nil)
local pictured = Dropdown_OptionData.New(sprite)
assert(pictured.text == "" and pictured.image == sprite)
local both = Dropdown_OptionData.New("both", sprite)
assert(both.text == "both" and both.image == sprite)
local nilImage = Dropdown_OptionData.New(nil)
assert(nilImage.text == "" and nilImage.image == nil, "nil alone is the image form")
local textNil = Dropdown_OptionData.New("named", nil)
assert(textNil.text == "named" and textNil.image == nil, "a text and nil is the text-and-image form")
fails("Argument missmatch.", Dropdown_OptionData.New, nil, sprite)
fails("Argument missmatch.", Dropdown_OptionData.New, 5)
fails("Argument missmatch.", Dropdown_OptionData.New, "a", sprite, 3)
text.text = "one"
text.image = sprite
assert(text.text == "one" and text.image == sprite)

local dropdown = GameObject("dropdown"):AddComponent(RectTransform.__id).gameObject:AddComponent(Dropdown.__id)
assert(dropdown.options.Count == 0 and dropdown.value == 0)
local list = List.New(Dropdown_OptionData.__id)
list:Add(text)
list:Add(both)
list:Add(empty)
dropdown:AddOptions(list)
assert(dropdown.options.Count == 3)

-- Lists of other elements are refused, and the options stay as they were.
local strings = List.New(14)
strings:Add("x")
fails("InvalidCast", dropdown.AddOptions, dropdown, strings)
local sprites = List.New(Sprite.__id)
sprites:Add(sprite)
fails("InvalidCast", dropdown.AddOptions, dropdown, sprites)
fails("InvalidCast", function() dropdown.options = sprites end)
fails("NullReference", function() dropdown.options = nil end)
assert(dropdown.options.Count == 3)
fails("Argument missmatch, expect 2, got 3", dropdown.AddOptions, dropdown, list, list)

-- The value stays within the options.
dropdown.value = 2
assert(dropdown.value == 2)
dropdown.value = 10
assert(dropdown.value == 2)
dropdown:SetValueWithoutNotify(-4)
assert(dropdown.value == 0)
dropdown.value = 1

-- The options are the dropdown's own list, shared with the script.
local own = dropdown.options
own:Add(Dropdown_OptionData.New("four"))
assert(dropdown.options.Count == 4 and dropdown.options == own)

local holder = Dropdown_OptionDataList.New()
assert(holder.options.Count == 0)
holder.options = list
assert(holder.options == list)
fails("InvalidCast", function() holder.options = sprites end)
assert(holder.options == list)

dropdown:ClearOptions()
assert(dropdown.options.Count == 0 and dropdown.value == 0)
dropdown.value = 3
assert(dropdown.value == 0, "no options: the value stays")
dropdown.alphaFadeSpeed = 0.5
assert(near(dropdown.alphaFadeSpeed, 0.5))
testDropdown = dropdown
