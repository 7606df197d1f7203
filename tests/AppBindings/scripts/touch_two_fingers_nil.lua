-- A script that takes a finger object away from the live pair: the pair ends, and begins again from the
-- fingers still down.
local h = frame(0.02, { 0, 100, 300, B }, { 1, 300, 300, B })
local first, pair = h[1].args, h[3].args
pair.eventArgs0_ = nil
h = frame(0.02, { 0, 100, 300, S }, { 1, 300, 300, S })
expectNames(h, "ET_TOUCH#0 ET_TOUCH#1 ET_TOUCH2_END", "the pair ends")
assert(pair.eventArgs0_ == nil)
h = frame(0.02, { 0, 100, 300, S }, { 1, 300, 300, S })
expectNames(h, "ET_TOUCH#0 ET_TOUCH#1 ET_TOUCH2_BEGIN", "and begins again")
assert(rawequal(pair.eventArgs0_, first))

pair.eventArgs1_ = nil
h = frame(0.02, { 0, 100, 300, E }, { 1, 300, 300, E })
expectNames(h, "ET_SIMPLE_TAP#0 ET_TOUCH_END#0 ET_SIMPLE_TAP#1 ET_TOUCH_END#1 ET_TOUCH2_END", "both lift")
