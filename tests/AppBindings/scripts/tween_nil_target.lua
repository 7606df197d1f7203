-- A nil target passes every form's tests and then fails as a null reference; no agent is made.
local done = Delegate.OnTweenCompletedFunc(function() error("no agent, no callback") end)
local white = Color(1, 1, 1, 1)
local calls = {
    function() return Tween.MoveTo(nil, Vector3(1, 0, 0), 1, false, done) end,
    function() return Tween.ShakePosition(nil, Vector3(1, 0, 0), 1, true, done) end,
    function() return Tween.FadeTo(nil, 0.5, 1, done) end,
    function() return Tween.FadeTo(nil, 0.5, 1, "_Color", done) end,
    function() return Tween.FadeTo(nil, 0.5, 1, -1, done) end,
    function() return Tween.FadeFrom(nil, 0.5, 1, nil) end,
    function() return Tween.FadeFrom(nil, 0.5, 1, "", nil) end,
    function() return Tween.FadeFrom(nil, 0.5, 1, 3, nil) end,
    function() return Tween.ColorTo(nil, white, 1, true, done) end,
    function() return Tween.ColorTo(nil, white, 1, "_Color", true, done) end,
    function() return Tween.ColorTo(nil, white, 1, -1, true, done) end,
    function() return Tween.ColorFrom(nil, white, 1, false, nil) end,
    function() return Tween.ColorFrom(nil, white, 1, "", false, nil) end,
    function() return Tween.ColorFrom(nil, white, 1, 3, false, nil) end,
    function() return TweenAgentColor.New(nil, white, 1, -1, true, false) end,
    function() return TweenAgentColor.New(nil, white, 1, "_Color", true, false) end,
}
for i, call in ipairs(calls) do
    local ok, err = pcall(call)
    assert(not ok, "call " .. i .. " should fail")
    assert(string.find(tostring(err), "NullReferenceException", 1, true), "call " .. i .. ": " .. tostring(err))
end
assert(Host.AgentCount() == 0)
Host.Frame(0.25)
