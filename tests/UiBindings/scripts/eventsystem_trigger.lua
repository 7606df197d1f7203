-- An event trigger's entries: a list that scripts can count but not read, and handlers that run them.
local trigger = GameObject.Find("Trigger"):GetComponent(EventTrigger.__id)
assert(getmetatable(trigger).__name == "EventTrigger")
local triggers = trigger.triggers
assert(getmetatable(triggers).__name == "List" and triggers.Count == 4)
fails("Unkown type. type=EventTrigger_Entry", function() return triggers[0] end)

local es = EventSystem.current
local pointer = PointerEventData.New(es)
trigger:OnPointerClick(pointer)
trigger:OnSubmit(BaseEventData.New(es))
trigger:OnScroll(pointer)
trigger:OnPointerEnter(pointer)
trigger:OnDrag(pointer)
trigger:OnCancel(pointer)
trigger:OnPointerClick(nil)
fails("Bad type of argument 2, expect 'PointerEventData'", function() trigger:OnPointerClick(BaseEventData.New(es)) end)
fails("Argument missmatch, expect 2, got 1", function() trigger:OnSubmit() end)
fails("NullReference", function() trigger.OnDrop(nil, pointer) end)

-- Writing the list: the trigger's own list (of another trigger too) or nil; any other list fails.
local other = GameObject("other"):AddComponent(EventTrigger.__id)
assert(other.triggers.Count == 0)
fails("InvalidCast", function() other.triggers = List.New(GameObject.__id) end)
other.triggers = triggers
assert(other.triggers.Count == 4)
other.triggers = nil
assert(other.triggers ~= nil and other.triggers.Count == 0, "nil leaves an empty list")
assert(trigger.triggers.Count == 4)
