-- A move from creation to its end: Created until the host's next frame, Running on its way, Stop at the
-- end with one call of its callback with true.
local results = {}
local done = Delegate.OnTweenCompletedFunc(function(ok) results[#results + 1] = ok end)
local go = GameObject("mover")
go.transform.position = Vector3(2, 0, 0)
local agent = Tween.MoveTo(go, Vector3(10, 0, 0), 1, false, done)
assert(not agent.IsRunning and not agent.IsStop and not agent.IsSuspend, "created, not started")
assert(Host.AgentCount() == 1)
assert(nearV3(go.transform.position, 2, 0, 0), "nothing moves before the first frame")

Host.Frame(0.25)
assert(agent.IsRunning and not agent.IsStop, "the host's frame starts it")
assert(nearV3(go.transform.position, 4, 0, 0), "a quarter of the way: " .. tostring(go.transform.position.x))
Host.Frames(2, 0.25)
assert(nearV3(go.transform.position, 8, 0, 0))
assert(#results == 0, "no callback on the way")
Host.Frame(0.25)
assert(agent.IsStop and not agent.IsRunning, "stopped at its end")
assert(nearV3(go.transform.position, 10, 0, 0))
assert(#results == 1 and results[1] == true, "the callback ran once with true")
assert(Host.AgentCount() == 0, "a finished agent leaves the set")

Host.Frames(3, 0.25)
agent:Stop()
agent:Update(1)
assert(#results == 1, "nothing runs the callback again")
assert(nearV3(go.transform.position, 10, 0, 0))

-- A local move from where the object stands under its parent; a script's own Update advances an agent
-- of the set as well as the host's frames.
local parent = GameObject("parent")
parent.transform.position = Vector3(100, 0, 0)
local child = GameObject("child")
child.transform:SetParent(parent.transform, false)
local localMove = Tween.MoveTo(child, Vector3(0, 4, 0), 1, true, nil)
Host.Frame(0.25)
localMove:Update(0.25)
assert(nearV3(child.transform.localPosition, 0, 2, 0), "two quarters: " .. tostring(child.transform.localPosition.y))
assert(nearV3(child.transform.position, 100, 2, 0))
Host.Frames(2, 0.25)
assert(localMove.IsStop and nearV3(child.transform.localPosition, 0, 4, 0))

-- Stopped early: the callback runs once with false, a second Stop runs nothing.
results = {}
local early = Tween.MoveTo(go, Vector3(0, 0, 0), 1, false, done)
Host.Frame(0.25)
early:Stop()
assert(early.IsStop and #results == 1 and results[1] == false, "stopped early: false")
early:Stop()
assert(#results == 1, "a second Stop runs nothing")
assert(Host.AgentCount() == 0, "a stopped agent leaves the set")
local stoppedAt = go.transform.position.x
Host.Frames(4, 0.25)
assert(near(go.transform.position.x, stoppedAt), "a stopped agent no longer moves its target")

-- Stop through the base class's member: the same operation.
results = {}
local viaState = Tween.MoveTo(go, Vector3(0, 0, 0), 1, false, done)
viaState:Start()
assert(viaState.IsRunning, "Start on a created agent")
viaState:Stop()
assert(#results == 1 and results[1] == false)
