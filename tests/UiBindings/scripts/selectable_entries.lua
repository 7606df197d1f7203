-- The selectable classes, their bases, members and enumeration modules.
local function control(class, name)
    local rect = GameObject(name or class.__type):AddComponent(RectTransform.__id)
    return rect.gameObject:AddComponent(class.__id)
end

for _, class in ipairs({Selectable, Button, Toggle, ToggleGroup, Slider, Dropdown}) do
    assert(class.New == nil, class.__type .. " has no factory")
end
assert(Dropdown_OptionData.New ~= nil and Dropdown_OptionDataList.New ~= nil)

local objects = {
    Selectable = control(Selectable), Button = control(Button), Toggle = control(Toggle),
    ToggleGroup = control(ToggleGroup), Slider = control(Slider), Dropdown = control(Dropdown),
}
for name, object in pairs(objects) do
    assert(object.__type == name, name .. " pushed as " .. tostring(object.__type))
    checkSurface(name, object, name)
end

-- "animator" is the object's animator, nil when it has none, and read-only.
assert(objects.Selectable.animator == nil)
local animator = objects.Selectable.gameObject:AddComponent(Animator.__id)
assert(objects.Selectable.animator == animator and objects.Selectable.animator.__type == "Animator")
assert(not pcall(function() objects.Selectable.animator = nil end), "animator refuses a write")
assert(objects.Selectable.animator == animator)

-- The statics; the count and the list refuse writes.
assert(type(Selectable.AllSelectablesNoAlloc) == "function")
assert(Selectable.allSelectableCount == 5, "the enabled selectables: " .. Selectable.allSelectableCount)
assert(not pcall(function() Selectable.allSelectableCount = 3 end))
assert(not pcall(function() Selectable.allSelectablesArray = nil end))

-- The enumeration modules.
local enums = {
    Selectable_Transition = {None = 0, ColorTint = 1, SpriteSwap = 2, Animation = 3},
    Slider_Direction = {LeftToRight = 0, RightToLeft = 1, BottomToTop = 2, TopToBottom = 3},
    Toggle_ToggleTransition = {None = 0, Fade = 1},
}
for module, members in pairs(enums) do
    for member, number in pairs(members) do
        assert(_G[module][member] == number, module .. "." .. member)
    end
end

-- A nil receiver passes the test of the receiver and fails inside.
fails("NullReference", objects.Selectable.IsInteractable, nil)
fails("NullReference", objects.Button.OnSubmit, nil, nil)
