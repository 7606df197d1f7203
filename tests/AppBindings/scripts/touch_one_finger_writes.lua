-- The recogniser reads the finger's state back from its object at every update, so script writes steer it.
local h = frame(0.02, { 0, 100, 100, B })
local args = h[1].args
h = frame(0.02, { 0, 120, 100, M })
expectNames(h, "ET_DRAG_BEGIN#0 ET_TOUCH#0 ET_DRAG_MOVE#0", "first drag")

-- Cleared while the finger is beyond the threshold: the drag begins again.
args.IsDragging = false
h = frame(0.02, { 0, 121, 100, M })
expectNames(h, "ET_DRAG_BEGIN#0 ET_TOUCH#0 ET_DRAG_MOVE#0", "drag begins again")
assert(h[1].at.IsDragging == false and args.IsDragging == true)

-- Cleared once the finger is back near its start: no drag, and the touch ends as a tap.
h = frame(0.02, { 0, 101, 100, M })
expectNames(h, "ET_TOUCH#0 ET_DRAG_MOVE#0", "still dragging")
args.IsDragging = false
h = frame(0.02, { 0, 101, 100, S })
expectNames(h, "ET_TOUCH#0", "within the threshold")
h = frame(0.02, { 0, 101, 100, E })
expectNames(h, "ET_SIMPLE_TAP#0 ET_TOUCH_END#0", "a tap after all")

-- The start position is read back too: moving it away makes a still finger drag.
h = frame(0.02, { 0, 200, 200, B })
args.InitPosition = Vector2(0, 0)
h = frame(0.02, { 0, 200, 200, S })
expectNames(h, "ET_DRAG_BEGIN#0 ET_TOUCH#0 ET_DRAG_MOVE#0", "start moved away")

-- And the finger id: a touch is matched to its processor by it.
args.FingerId = 9
h = frame(0.02, { 0, 200, 200, E })
expectNames(h, "", "finger 0 is no longer known")
h = frame(0.02, { 9, 200, 200, E })
expectNames(h, "ET_DRAG_END#9 ET_TOUCH_END#9", "finger 9 ends it")
