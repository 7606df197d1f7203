-- Two fingers: the pair's events come with the pair's object, which refers to the two fingers' objects.
local h = frame(0.02, { 0, 100, 300, B }, { 1, 300, 300, B })
expectNames(h, "ET_TOUCH_BEGIN#0 ET_TOUCH_BEGIN#1 ET_TOUCH2_BEGIN", "begin")
local first, second, pair = h[1].args, h[2].args, h[3].args
assert(pair.__type == "TouchGestureTap2EventArgs")
assert(rawequal(pair.eventArgs0_, first) and rawequal(pair.eventArgs1_, second))
assert(pair.InitOffset.x == -200 and pair.InitOffset.y == 0 and pair.Offset.x == -200)
assert(pair.ActionTime == 0 and pair.DeltaPinch == 0 and pair.DeltaAngle == 0)

-- One object seen two ways: a write through either is read through the other.
pair.eventArgs0_.TapCount = 7
assert(first.TapCount == 7)
second.IsLongTap = true
assert(pair.eventArgs1_.IsLongTap == true)
second.IsLongTap = false

-- Spreading while both drag: a pinch, and a counter-clockwise turn of the offset.
h = frame(0.02, { 0, 80, 280, M }, { 1, 320, 300, M })
expectNames(h, "ET_DRAG_BEGIN#0 ET_TOUCH#0 ET_DRAG_MOVE#0 ET_DRAG_BEGIN#1 ET_TOUCH#1 ET_DRAG_MOVE#1 " ..
               "ET_PINCH ET_TWIST ET_TOUCH2", "pinch and twist")
assert(allWith({ h[7], h[8], h[9] }, pair))
local spread = math.sqrt(240 * 240 + 20 * 20)
assert(near(h[7].at.DeltaPinch, spread - 200, 1e-3), "pinch " .. h[7].at.DeltaPinch)
assert(near(h[8].at.DeltaAngle, math.deg(math.atan(20, 240)), 1e-3), "angle " .. h[8].at.DeltaAngle)
assert(pair.Offset.x == -240 and pair.Offset.y == -20 and pair.InitOffset.x == -200)
assert(near(pair.ActionTime, 0.02, 1e-4))

-- A clockwise turn gives a negative angle; the distance stays, so there is no pinch.
h = frame(0.02, { 0, 80, 320, M }, { 1, 320, 300, S })
expectNames(h, "ET_TOUCH#0 ET_DRAG_MOVE#0 ET_TOUCH#1 ET_DRAG_MOVE#1 ET_TWIST ET_TOUCH2", "clockwise")
assert(h[5].at.DeltaAngle < 0 and near(h[5].at.DeltaAngle, -2 * math.deg(math.atan(20, 240)), 1e-3))

-- The pair's offset is read back: a written offset is what the next change is measured from.
pair.Offset = Vector2(-100, 0)
h = frame(0.02, { 0, 80, 320, S }, { 1, 320, 300, S })
expectNames(h, "ET_TOUCH#0 ET_DRAG_MOVE#0 ET_TOUCH#1 ET_DRAG_MOVE#1 ET_PINCH ET_TWIST ET_TOUCH2", "from the written offset")
assert(near(h[5].at.DeltaPinch, spread - 100, 1e-3))

-- Lifting one finger ends the pair; the kept pair object still refers to both fingers.
h = frame(0.02, { 0, 80, 320, E }, { 1, 320, 300, S })
expectNames(h, "ET_DRAG_END#0 ET_TOUCH_END#0 ET_TOUCH#1 ET_DRAG_MOVE#1 ET_TOUCH2_END", "one finger lifts")
assert(rawequal(pair.eventArgs0_, first) and rawequal(pair.eventArgs1_, second))
h = frame(0.02, { 1, 320, 300, E })
expectNames(h, "ET_DRAG_END#1 ET_TOUCH_END#1", "the other lifts")
