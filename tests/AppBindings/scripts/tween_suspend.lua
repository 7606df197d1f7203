-- A suspended agent stays in the set without advancing; resumed, it goes on from where it stood.
local go = GameObject("mover")
local results = {}
local agent = Tween.MoveTo(go, Vector3(8, 0, 0), 1, false, Delegate.OnTweenCompletedFunc(function(ok)
    results[#results + 1] = ok
end))
Host.Frame(0.25)
assert(nearV3(go.transform.position, 2, 0, 0))
agent:Suspend()
assert(agent.IsSuspend and not agent.IsRunning and not agent.IsStop)
Host.Frames(8, 0.25)
agent:Update(0.25)
assert(nearV3(go.transform.position, 2, 0, 0), "no progress while suspended")
assert(Host.AgentCount() == 1 and #results == 0, "still in the set, not finished")
agent:Suspend()
agent:Resume()
assert(agent.IsRunning, "back to running")
agent:Resume()
assert(agent.IsRunning, "Resume acts only on a suspended state")
Host.Frame(0.25)
assert(nearV3(go.transform.position, 4, 0, 0), "continues from where it stood: " .. tostring(go.transform.position.x))
Host.Frames(2, 0.25)
assert(agent.IsStop and #results == 1 and results[1] == true)

-- Suspended before its first frame, an agent returns to Created and the next frame starts it.
local waiting = Tween.MoveTo(go, Vector3(0, 0, 0), 1, false, nil)
waiting:Suspend()
assert(waiting.IsSuspend)
Host.Frame(0.25)
assert(nearV3(go.transform.position, 8, 0, 0), "a suspended created agent does not start")
waiting:Resume()
assert(not waiting.IsRunning and not waiting.IsSuspend and not waiting.IsStop, "created again")
Host.Frame(0.25)
assert(waiting.IsRunning and nearV3(go.transform.position, 6, 0, 0))

-- A stopped agent stays stopped: suspending it changes nothing, and its callback never runs twice.
results = {}
local stopped = Tween.MoveTo(go, Vector3(0, 0, 0), 1, false, Delegate.OnTweenCompletedFunc(function(ok)
    results[#results + 1] = ok
end))
stopped:Stop()
stopped:Suspend()
assert(stopped.IsStop and not stopped.IsSuspend, "a stopped agent is not suspended")
stopped:Resume()
stopped:Stop()
assert(#results == 1 and results[1] == false)
