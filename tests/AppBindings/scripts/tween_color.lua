-- Colour tweens blend red, green and blue of every material of the object and its children; the alpha
-- follows only with includeAlpha. The forms by count: five without a property, six with a name before
-- an integer.
local tint = Host.PropertyId("_TintColor")
local to = Color(0, 1, 0.5, 0.2)
local start = Color(1, 0, 0, 0.8)
local cases = {
    {"rgb only", function(go) return Tween.ColorTo(go, to, 1, false, nil) end, "_Color", false},
    {"with alpha", function(go) return Tween.ColorTo(go, to, 1, true, nil) end, "_Color", true},
    {"id -1", function(go) return Tween.ColorTo(go, to, 1, -1, false, nil) end, "_Color", false},
    {"empty name", function(go) return Tween.ColorTo(go, to, 1, "", true, nil) end, "_Color", true},
    {"name", function(go) return Tween.ColorTo(go, to, 1, "_TintColor", false, nil) end, "_TintColor", false},
    {"id", function(go) return Tween.ColorTo(go, to, 1, tint, true, nil) end, "_TintColor", true},
}
for i, case in ipairs(cases) do
    local label, begin, property, includeAlpha = case[1], case[2], case[3], case[4]
    local other = property == "_Color" and "_TintColor" or "_Color"
    local go = Host.Painted("color" .. i, start)
    local agent = begin(go)
    assert(agent.__type == "TweenAgentColor", label)
    Host.Frames(2, 0.25)
    local half = Host.ColorOf(go, property)
    assert(near(half.r, 0.5) and near(half.g, 0.5) and near(half.b, 0.25), label .. ": half way")
    Host.Frames(2, 0.25)
    assert(agent.IsStop, label)
    for _, target in ipairs({go, Host.Child(go)}) do
        local c = Host.ColorOf(target, property)
        assert(near(c.r, 0) and near(c.g, 1) and near(c.b, 0.5), label .. ": reached the colour")
        local alpha = includeAlpha and 0.2 or 0.8
        assert(near(c.a, alpha), label .. ": alpha " .. c.a)
        local untouched = Host.ColorOf(target, other)
        assert(near(untouched.r, 1) and near(untouched.a, 0.8), label .. ": " .. other .. " untouched")
    end
end

-- From a colour back to each material's own, with its callback.
local results = {}
local done = Delegate.OnTweenCompletedFunc(function(ok) results[#results + 1] = ok end)
local go = Host.Painted("color_from", start)
local from = Tween.ColorFrom(go, to, 1, true, done)
Host.Frame(0.0)
local first = Host.ColorOf(go, "_Color")
assert(near(first.r, 0) and near(first.g, 1) and near(first.a, 0.2), "starts at the given colour")
Host.Frames(4, 0.25)
local back = Host.ColorOf(go, "_Color")
assert(near(back.r, 1) and near(back.g, 0) and near(back.b, 0) and near(back.a, 0.8), "back to its own")
assert(from.IsStop and #results == 1 and results[1] == true)
local fromNamed = Tween.ColorFrom(go, to, 1, "_TintColor", false, done)
Host.Frame(0.0)
assert(near(Host.ColorOf(go, "_TintColor").g, 1) and near(Host.ColorOf(go, "_TintColor").a, 0.8))
fromNamed:Stop()
assert(#results == 2 and results[2] == false)
