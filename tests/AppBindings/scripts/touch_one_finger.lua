-- One finger: its events come with its slot's object, which keeps the latest values after the event.
local h = frame(0.02, { 0, 100, 120, B, 1, 0, 0 })
expectNames(h, "ET_TOUCH_BEGIN#0", "begin")
local kept = h[1].args
assert(kept.__type == "TouchGestureEventArgs")
assert(h[1].at.ActionTime == 0 and h[1].at.IsDragging == false and h[1].at.TapCount == 1)
assert(kept.InitPosition.x == 100 and kept.InitPosition.y == 120 and kept.RaycastObject == nil)
local began = kept.InitTime

h = frame(0.5, { 0, 104, 123, M, 1, 4, 3 })
expectNames(h, "ET_TOUCH#0", "going on")
assert(allWith(h, kept))
assert(near(h[1].at.ActionTime, 0.5, 1e-3))

h = frame(0.25, { 0, 108, 126, E, 1, 4, 3 })
expectNames(h, "ET_SIMPLE_TAP#0 ET_TOUCH_END#0", "end")
assert(allWith(h, kept), "every event of the finger carries the same object")
-- The kept object reads what the last events were sent with.
assert(kept.Position.x == 108 and kept.Position.y == 126)
assert(kept.DeltaPosition.x == 4 and kept.DeltaPosition.y == 3)
assert(kept.InitPosition.x == 100 and kept.InitTime == began)
assert(near(kept.ActionTime, 0.75, 1e-3) and kept.FingerId == 0)

-- The next touch in the same slot reuses the object, and the kept reference sees its values.
h = frame(0.02, { 4, 300, 200, B, 2 })
expectNames(h, "ET_TOUCH_BEGIN#4", "a new finger")
assert(allWith(h, kept) and kept.FingerId == 4 and kept.TapCount == 2 and kept.ActionTime == 0)
assert(kept.InitTime > began)
h = frame(0.02, { 4, 300, 200, E, 2 })
expectNames(h, "ET_MULTIPLE_TAP#4 ET_TOUCH_END#4", "second tap")

-- A long hold: the flag rises after a second without moving, and the touch ends as a long tap.
h = frame(0.02, { 0, 100, 100, B })
h = frame(0.6, { 0, 100, 100, S })
assert(h[1].at.IsLongTap == false)
h = frame(0.6, { 0, 100, 100, S })
assert(h[1].at.IsLongTap == true and kept.IsLongTap == true)
h = frame(0.02, { 0, 100, 100, E })
expectNames(h, "ET_LONG_TAP#0 ET_TOUCH_END#0", "long tap")

-- A drag: not dragging yet at its begin, dragging from the next event on; a drag clears the long tap.
h = frame(0.02, { 0, 100, 100, B })
h = frame(1.5, { 0, 100, 100, S })
assert(kept.IsLongTap == true)
h = frame(0.02, { 0, 116, 100, M })
expectNames(h, "ET_DRAG_BEGIN#0 ET_TOUCH#0 ET_DRAG_MOVE#0", "drag begins")
assert(h[1].at.IsDragging == false and h[1].at.IsLongTap == false)
assert(h[2].at.IsDragging == true and kept.IsDragging == true)
h = frame(0.02, { 0, 130, 100, E })
expectNames(h, "ET_DRAG_END#0 ET_TOUCH_END#0", "drag ends")
