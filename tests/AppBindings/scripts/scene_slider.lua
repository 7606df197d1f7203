-- A slider event calls its listeners in order with each value, once per registration.
local event = USliderEvent.New()
assert(event.__type == "USliderEvent")
local log = {}
local function listener(name)
    return Delegate.OnUSliderEventListener(function(value) log[#log + 1] = name .. "=" .. value end)
end
local function journal()
    local text = table.concat(log, " ")
    log = {}
    return text
end
local a, b = listener("a"), listener("b")

SceneRig.Invoke(event, 0.5)
assert(journal() == "", "no listeners yet")
event:AddListener(a)
event:AddListener(b)
event:AddListener(a)
SceneRig.Invoke(event, 0.5)
assert(journal() == "a=0.5 b=0.5 a=0.5", "a listener added twice is called twice")
event:RemoveListener(a)
SceneRig.Invoke(event, 0.25)
assert(journal() == "a=0.25 b=0.25", "RemoveListener takes out the last registration")
event:AddListener(nil)
event:RemoveListener(nil)
SceneRig.Invoke(event, 1)
assert(journal() == "a=1.0 b=1.0", "nil changes nothing")
event:RemoveListener(listener("c"))
SceneRig.Invoke(event, 1)
assert(journal() == "a=1.0 b=1.0", "a listener never added changes nothing")
event:RemoveListener(a)
event:RemoveListener(a)
SceneRig.Invoke(event, 0)
assert(journal() == "b=0.0")

-- A second delegate around the same function is the same listener.
local function shared(value) log[#log + 1] = "s=" .. value end
event:AddListener(Delegate.OnUSliderEventListener(shared))
event:RemoveListener(Delegate.OnUSliderEventListener(shared))
SceneRig.Invoke(event, 0)
assert(journal() == "b=0.0")

-- A slider whose value event it is raises it on each change of its value.
local slider = SceneRig.Slider(event)
SceneRig.SetValue(slider, 0.75)
SceneRig.SetValue(slider, 0.75)
SceneRig.SetValue(slider, 0.25)
assert(journal() == "b=0.75 b=0.25", "each change once")

fails("InvalidCastException", event.AddListener, event, Delegate.OnTriggerEnterCallback(function() end))
fails("Bad type of argument 2", event.AddListener, event, function() end)
fails("Argument missmatch, expect 2, got 1", event.RemoveListener, event)
fails("Argument missmatch, expect 0, got 1", USliderEvent.New, 1)
