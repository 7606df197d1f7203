-- Every entry of the tween, state and date classes as the expected surface lists it, with its access:
-- "f" a function, "ro" a read-only variable that refuses a script's write, "rw" one that takes back its value.
assert(Tween.__type == "Tween" and Tween.__id == nil, "a static module")
checkSurface("Tween", Tween, "Tween")

assert(State.__type == "State" and TweenAgent.__type == "TweenAgent" and TweenAgentColor.__type == "TweenAgentColor")
assert(Date.__type == "Date")
assert(State.New == nil and TweenAgent.New == nil, "states and agents of the tween set have no factory")
checkSurface("TweenAgentColor", TweenAgentColor, "TweenAgentColor")
checkSurface("Date", Date, "Date")

-- A colour agent has the members of its bases.
local painted = Host.Painted("painted", Color(1, 1, 1, 1))
local agent = TweenAgentColor.New(painted, Color(0, 0, 0, 0), 1, -1, true, false)
checkSurface("TweenAgentColor", agent, "TweenAgentColor")
assert(agent.__type == "TweenAgentColor")

-- The move, shake and fade agents are held as "TweenAgent" objects; the colour tweens' as "TweenAgentColor".
local go = GameObject("go")
local move = Tween.MoveTo(go, Vector3(1, 0, 0), 1, false, nil)
checkSurface("TweenAgent", move, "TweenAgent")
assert(move.__type == "TweenAgent" and move.__id == TweenAgent.__id, "a move: " .. tostring(move.__type))
assert(Tween.ShakePosition(go, Vector3(1, 0, 0), 1, true, nil).__type == "TweenAgent")
assert(Tween.FadeTo(painted, 0, 1, nil).__type == "TweenAgent")
assert(Tween.FadeFrom(painted, 0, 1, "_Color", nil).__type == "TweenAgent")
assert(Tween.ColorTo(painted, Color(0, 0, 0, 1), 1, false, nil).__type == "TweenAgentColor")
assert(Tween.ColorFrom(painted, Color(0, 0, 0, 1), 1, -1, false, nil).__type == "TweenAgentColor")
assert(Host.AgentCount() == 6, "every tween function adds its agent to the set")

local date = Date.New(2024, 1, 5, 9, 3, 7)
checkSurface("Date", date, "Date")
