local oneValue = {
    Dropdown_DropdownEvent, InputField_OnChangeEvent, InputField_SubmitEvent, ScrollRect_ScrollRectEvent,
    Slider_SliderEvent, Toggle_ToggleEvent,
}
local withoutArguments = {OrrinEvent, Button_ButtonClickedEvent}

local function member(object, name)
    local ok, value = pcall(function() return object[name] end)
    return ok and value or nil
end

local baseFunctions = {"GetPersistentEventCount", "GetPersistentTarget", "GetPersistentMethodName",
    "RemoveAllListeners", "ToString"}
local eventFunctions = {"AddListener", "RemoveListener", "Invoke"}

local function check(class, listens)
    local label = class.__type
    local event = class.New()
    assert(event ~= nil and event.__type == label, label .. ": New makes an event of the class")
    assert(event.__id == class.__id, label)
    fails("Argument missmatch, expect 0, got 1", class.New, 1)
    for _, name in ipairs(baseFunctions) do
        assert(type(member(event, name)) == "function", label .. " has " .. name)
    end
    for _, name in ipairs(eventFunctions) do
        assert((type(member(event, name)) == "function") == listens,
            label .. (listens and " has " or " has no ") .. name)
    end
    assert(event:GetPersistentEventCount() == 0, label .. ": a new event has no persistent listeners")
    event:RemoveAllListeners()
    return event
end

for _, class in ipairs(withoutArguments) do check(class, true) end
for _, class in ipairs(oneValue) do
    local event = check(class, false)
    assert(event:ToString() == class.__type, class.__type .. ": " .. event:ToString())
end
assert(Button_ButtonClickedEvent.New():ToString() == "Button_ButtonClickedEvent")

-- A function registered by a base class takes an object of any class below it as its receiver, and no other.
local invoke = OrrinEvent.New().Invoke
invoke(Button_ButtonClickedEvent.New())
fails("Bad type of argument 1, expect 'OrrinEvent'", invoke, Toggle_ToggleEvent.New())
local count = Dropdown_DropdownEvent.New().GetPersistentEventCount
for _, class in ipairs(withoutArguments) do assert(count(class.New()) == 0) end
for _, class in ipairs(oneValue) do assert(count(class.New()) == 0) end
fails("Bad type of argument 1, expect 'OrrinEventBase'", count, GameObject.New("stranger"))
