-- The fades' forms by count: four arguments have no property, five name it by a string before an
-- integer; -1 and "" both mean "_Color". Each case fades a painted object and its child to 0.5 and
-- checks which property moved.
local tint = Host.PropertyId("_TintColor")
local calls = 0
local done = Delegate.OnTweenCompletedFunc(function(ok) calls = calls + 1 end)
local cases = {
    {"no property, nil callback", function(go) return Tween.FadeTo(go, 0.5, 1, nil) end, "_Color"},
    {"no property", function(go) return Tween.FadeTo(go, 0.5, 1, done) end, "_Color"},
    {"id -1", function(go) return Tween.FadeTo(go, 0.5, 1, -1, done) end, "_Color"},
    {"empty name", function(go) return Tween.FadeTo(go, 0.5, 1, "", done) end, "_Color"},
    {"name", function(go) return Tween.FadeTo(go, 0.5, 1, "_TintColor", nil) end, "_TintColor"},
    {"id", function(go) return Tween.FadeTo(go, 0.5, 1, tint, nil) end, "_TintColor"},
}
for i, case in ipairs(cases) do
    local label, start, property = case[1], case[2], case[3]
    local other = property == "_Color" and "_TintColor" or "_Color"
    local go = Host.Painted("fade" .. i, Color(1, 0.5, 0.25, 1))
    local agent = start(go)
    Host.Frame(0.25)
    local quarter = Host.ColorOf(go, property)
    assert(near(quarter.a, 0.875), label .. ": a quarter of the way, alpha " .. quarter.a)
    Host.Frames(3, 0.25)
    assert(agent.IsStop, label)
    for _, target in ipairs({go, Host.Child(go)}) do
        local faded = Host.ColorOf(target, property)
        assert(near(faded.a, 0.5), label .. ": faded alpha " .. faded.a)
        assert(near(faded.r, 1) and near(faded.g, 0.5) and near(faded.b, 0.25), label .. ": only the alpha moves")
        assert(near(Host.ColorOf(target, other).a, 1), label .. ": " .. other .. " untouched")
    end
end
assert(calls == 3, "the callback ran once per fade that had one")

-- A nil in the property place is no property: the five-argument call matches no form.
local go = Host.Painted("fade_nil", Color(1, 1, 1, 1))
fails("Argument missmatch.", Tween.FadeTo, go, 0.5, 1, nil, done)
fails("Argument missmatch.", Tween.FadeFrom, go, 0.5, 1, nil, done)
assert(Host.AgentCount() == 0)

-- A fade from an alpha starts there and returns to each material's own alpha.
local from = Tween.FadeFrom(go, 0, 1, "_Color", nil)
Host.Frame(0.25)
assert(near(Host.ColorOf(go, "_Color").a, 0.25), "from 0 towards 1: " .. Host.ColorOf(go, "_Color").a)
Host.Frames(3, 0.25)
assert(from.IsStop and near(Host.ColorOf(go, "_Color").a, 1))
local fromId = Tween.FadeFrom(go, 0.2, 1, tint, nil)
Host.Frame(0.0)
assert(near(Host.ColorOf(go, "_TintColor").a, 0.2), "at the start of a fade from 0.2")
Host.Frames(5, 0.25)
assert(fromId.IsStop and near(Host.ColorOf(go, "_TintColor").a, 1))
