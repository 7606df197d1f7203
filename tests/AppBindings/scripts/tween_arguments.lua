-- The move and the shake have one form each: exactly five arguments, read in order; the callback may
-- be nil.
local go = GameObject("target")
for _, name in ipairs({"MoveTo", "ShakePosition"}) do
    local f = Tween[name]
    fails("Argument missmatch, expect 5, got 4", f, go, Vector3(1, 0, 0), 1, false)
    fails("Argument missmatch, expect 5, got 6", f, go, Vector3(1, 0, 0), 1, false, nil, nil)
    fails("Bad type of argument 2", f, go, 1, 1, false, nil)
    fails("Bad type of argument 3", f, go, Vector3(1, 0, 0), "long", false, nil)
    fails("Bad type of argument 4", f, go, Vector3(1, 0, 0), 1, 1, nil)
    fails("Bad type of argument 1", f, Vector3(1, 0, 0), Vector3(1, 0, 0), 1, false, nil)
    fails("Bad type of argument 5", f, go, Vector3(1, 0, 0), 1, false, function() end)
    local agent = f(go, Vector3(1, 0, 0), 1, false, nil)
    assert(agent ~= nil and not agent.IsStop, name .. " with a nil callback")
end
assert(Host.AgentCount() == 2, "the failed calls made no agent")

-- A callback of another kind is refused when it is read.
local other = Delegate.OrrinAction(function() end)
fails("InvalidCast", Tween.MoveTo, go, Vector3(1, 0, 0), 1, false, other)

-- The overloaded functions raise the dispatcher's text for a count or kinds no form takes.
local painted = Host.Painted("painted", Color(1, 1, 1, 1))
fails("Argument missmatch.", Tween.FadeTo, painted, 0.5, 1)
fails("Argument missmatch.", Tween.FadeTo, painted, 0.5, 1, true, nil)
fails("Argument missmatch.", Tween.FadeFrom, painted, "0.5", 1, nil)
fails("Argument missmatch.", Tween.ColorTo, painted, Color(1, 1, 1, 1), 1, nil)
fails("Argument missmatch.", Tween.ColorTo, painted, Vector3(1, 1, 1), 1, false, nil)
fails("Argument missmatch.", Tween.ColorFrom, painted, Color(1, 1, 1, 1), 1, nil, false, nil)
