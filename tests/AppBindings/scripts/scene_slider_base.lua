-- Until the engine's slider event has a script class, a slider event works with its own members.
local event = USliderEvent.New()
local got
event:AddListener(Delegate.OnUSliderEventListener(function(value) got = value end))
SceneRig.Invoke(event, 0.5)
assert(got == 0.5)
assert(rawequal(event, event))
local second = USliderEvent.New()
assert(not rawequal(event, second))
collectgarbage()
