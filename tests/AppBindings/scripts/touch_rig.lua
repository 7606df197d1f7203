-- The listener of the event channel and the frames that drive the recogniser. The listener only records:
-- an error inside it would stay in the VM, so the scenarios check what it recorded once the frame is over.
-- The argument objects are reused, so each record also keeps the fields as they were at that event.
local function snapshot(args)
    if args.__type == "TouchGestureEventArgs" then
        return {
            FingerId = args.FingerId, Position = args.Position, ActionTime = args.ActionTime,
            IsDragging = args.IsDragging, IsLongTap = args.IsLongTap, TapCount = args.TapCount,
        }
    end
    return {
        DeltaPinch = args.DeltaPinch, DeltaAngle = args.DeltaAngle, Offset = args.Offset,
        ActionTime = args.ActionTime,
    }
end

heard = {}
TouchRig.Listen(function(name, args)
    heard[#heard + 1] = { name = name, args = args, at = snapshot(args) }
end)

-- One frame with the given touches, each {finger, x, y, phase[, tapCount[, dx, dy]]}; returns what the
-- listener heard in it.
function frame(dt, ...)
    for _, t in ipairs({ ... }) do
        TouchRig.Touch(t[1], t[2], t[3], t[4], t[5] or 1, t[6] or 0, t[7] or 0)
    end
    heard = {}
    TouchRig.Frame(dt)
    return heard
end

-- "ET_TOUCH_BEGIN#0 ET_TOUCH2_BEGIN": the events in order, a finger's with its finger id.
function names(events)
    local out = {}
    for i, e in ipairs(events) do
        out[i] = e.at.FingerId and (e.name .. "#" .. e.at.FingerId) or e.name
    end
    return table.concat(out, " ")
end

function expectNames(events, expected, what)
    local got = names(events)
    assert(got == expected, (what or "events") .. ": expected '" .. expected .. "', got '" .. got .. "'")
end

-- Whether every event of the list came with `args` itself.
function allWith(events, args)
    for _, e in ipairs(events) do
        if not rawequal(e.args, args) then return false end
    end
    return true
end

B, M, S, E = TouchPhase.Began, TouchPhase.Moved, TouchPhase.Stationary, TouchPhase.Ended
