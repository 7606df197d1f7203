local event = UiEventRig.PersistentEvent()
assert(event.__type == "Button_ButtonClickedEvent")
assert(event:GetPersistentEventCount() == 3)

local target = event:GetPersistentTarget(0)
assert(target.__type == "GameObject" and target.name == "Target", "a target under its own class")
assert(event:GetPersistentMethodName(0) == "OnClicked")
assert(event:GetPersistentTarget(1) == nil, "a missing target reads as nil")
assert(event:GetPersistentMethodName(1) == "Missing")
fails("Unkown type. type=", event.GetPersistentTarget, event, 2)
assert(event:GetPersistentMethodName(2) == "Hidden")

for _, index in ipairs({-1, 3}) do
    fails("Persistent listener index " .. index .. " is out of range.", event.GetPersistentTarget, event, index)
    fails("Persistent listener index " .. index .. " is out of range.", event.GetPersistentMethodName, event, index)
end

-- Removing the listeners added at run time leaves those of the saved data.
event:AddListener(Delegate.OrrinAction(function() end))
event:RemoveAllListeners()
assert(event:GetPersistentEventCount() == 3)
