-- A listener that raises an error does not keep the others from their value.
local event = USliderEvent.New()
local log = {}
event:AddListener(Delegate.OnUSliderEventListener(function(value) log[#log + 1] = "before=" .. value end))
event:AddListener(Delegate.OnUSliderEventListener(function() error("listener broke") end))
event:AddListener(Delegate.OnUSliderEventListener(function(value) log[#log + 1] = "after=" .. value end))
SceneRig.Invoke(event, 0.5)
SceneRig.Invoke(event, 0.25)
assert(table.concat(log, " ") == "before=0.5 after=0.5 before=0.25 after=0.25", table.concat(log, " "))
