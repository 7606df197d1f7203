-- A trigger's enter, stay and exit reach one callback each, with the other collider's scene object.
local zone = GameObject("zone")
SceneRig.Collider(zone, true)
local trigger = zone:AddComponent(CollisionTrigger.__id)
assert(trigger.__type == "CollisionTrigger")
local walker = GameObject("walker")
SceneRig.Collider(walker, false)
walker.transform.position = Vector3(10, 0, 0)

local log = {}
local function note(tag)
    return function(other)
        assert(other.__type == "GameObject", "the callback gets a scene object")
        log[#log + 1] = tag .. ":" .. other.name
    end
end
local function journal()
    local text = table.concat(log, " ")
    log = {}
    return text
end
local function walk(x)
    walker.transform.position = Vector3(x, 0, 0)
    SceneRig.Step()
end

trigger:SetEnterCallback(Delegate.OnTriggerEnterCallback(note("replaced")))
trigger:SetEnterCallback(Delegate.OnTriggerEnterCallback(note("enter")))
trigger:SetStayCallback(Delegate.OnTriggerStayCallback(note("stay")))
trigger:SetExitCallback(Delegate.OnTriggerExitCallback(note("exit")))
SceneRig.Step()
assert(journal() == "", "no contact yet")
walk(0.5)
walk(0.6)
walk(10)
assert(journal() == "enter:walker stay:walker exit:walker", "the second enter callback replaced the first")

-- The one scene object reaches every callback as the same script object.
local seen
trigger:SetEnterCallback(Delegate.OnTriggerEnterCallback(function(other) seen = other end))
walk(0.5)
assert(rawequal(seen, walker))
walk(10)
journal()

-- nil removes a callback; the others stay.
trigger:SetEnterCallback(nil)
trigger:SetExitCallback(nil)
walk(0.5)
walk(0.6)
walk(10)
assert(journal() == "stay:walker", "only the stay callback is left")

-- Each setter takes its own callback type only.
fails("InvalidCastException", trigger.SetEnterCallback, trigger, Delegate.OnTriggerExitCallback(note("x")))
fails("InvalidCastException", trigger.SetStayCallback, trigger, Delegate.OnSdkLoginCallback(function() end))
fails("Bad type of argument 2", trigger.SetExitCallback, trigger, function() end)
fails("Argument missmatch, expect 2, got 1", trigger.SetEnterCallback, trigger)

-- A trigger made by New belongs to no scene object, and takes callbacks all the same.
local loose = CollisionTrigger.New()
loose:SetEnterCallback(Delegate.OnTriggerEnterCallback(note("loose")))
loose:SetEnterCallback(nil)
