-- Each frame the shake sets the position to its start plus, per axis, either nothing or the offset
-- scaled down by the remaining part of the duration, on the negative side only; it ends at its start.
local function check(isLocal)
    local parent = GameObject("parent")
    parent.transform.position = Vector3(50, 0, 0)
    local go = GameObject("shaker")
    go.transform:SetParent(parent.transform, false)
    local start = Vector3(3, 4, 5)
    local maxOffset = Vector3(2, 4, 8)
    if isLocal then go.transform.localPosition = start else go.transform.position = start end
    local function position() return isLocal and go.transform.localPosition or go.transform.position end
    local results = {}
    local agent = Tween.ShakePosition(go, maxOffset, 1, isLocal, Delegate.OnTweenCompletedFunc(function(ok)
        results[#results + 1] = ok
    end))
    local moved = false
    for frame = 1, 10 do
        Host.Frame(0.1)
        local p = position()
        local remaining = 1 - math.min(frame * 0.1, 1)
        for _, axis in ipairs({"x", "y", "z"}) do
            local offset = p[axis] - start[axis]
            local down = -remaining * maxOffset[axis]
            assert(near(offset, 0, 1e-3) or near(offset, down, 1e-3),
                string.format("frame %d axis %s offset %f", frame, axis, offset))
            moved = moved or not near(offset, 0, 1e-3)
        end
    end
    assert(moved, "some axis moved")
    assert(nearV3(position(), 3, 4, 5), "back at the start")
    assert(agent.IsStop and #results == 1 and results[1] == true)
end
check(false)
check(true)
