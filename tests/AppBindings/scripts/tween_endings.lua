-- Tweens that end without running their course: no length, a destroyed target.
local results = {}
local done = Delegate.OnTweenCompletedFunc(function(ok) results[#results + 1] = ok end)

-- A duration of 0 or less ends at the first frame, at the end value, with true.
for _, duration in ipairs({0, -1}) do
    results = {}
    local go = GameObject("instant")
    local agent = Tween.MoveTo(go, Vector3(4, 5, 6), duration, false, done)
    Host.Frame(0.25)
    assert(agent.IsStop and nearV3(go.transform.position, 4, 5, 6), "duration " .. duration)
    assert(#results == 1 and results[1] == true, "duration " .. duration)
end
local painted = Host.Painted("instant_fade", Color(1, 1, 1, 1))
local fade = Tween.FadeTo(painted, 0.3, 0, nil)
Host.Frame(0)
assert(fade.IsStop and near(Host.ColorOf(painted, "_Color").a, 0.3), "a fade without length, even with no time")

-- A target the engine has destroyed stops the tween with false.
results = {}
local doomed = GameObject("doomed")
local agent = Tween.MoveTo(doomed, Vector3(1, 0, 0), 1, false, done)
Host.Frame(0.25)
UObject.Destroy(doomed)
Host.Frame(0.25)
assert(#results == 0 or results[1] == false, "destroyed at the end of the frame")
Host.Frame(0.25)
assert(agent.IsStop and #results == 1 and results[1] == false, "a destroyed target reports false")
assert(Host.AgentCount() == 0)

-- A callback that fails does not stop the others or the tween set.
results = {}
local failing = Delegate.OnTweenCompletedFunc(function() error("script failure") end)
local go = GameObject("mover")
local a = Tween.MoveTo(go, Vector3(1, 0, 0), 0.25, false, failing)
local b = Tween.MoveTo(go, Vector3(1, 0, 0), 0.25, false, done)
Host.Frame(0.25)
assert(a.IsStop and b.IsStop and #results == 1 and results[1] == true)
