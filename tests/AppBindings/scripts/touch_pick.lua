-- The pick of a touch that begins: a 3D collider on the mask's layers first, else a 2D collider on any.
local h = frame(0.02, { 0, 400, 300, B })
local args = h[1].args
assert(args.RaycastObject ~= nil and args.RaycastObject.name == "Ground", "the ground is on Terrain")
assert(rawequal(args.RaycastObject, GameObject.Find("Ground")))

-- A new mask counts from the next touch that begins, not for the touch going on.
local water = TouchGesture.LayerMask
water.value = 1 << LayerMask.NameToLayer("Water")
TouchGesture.LayerMask = water
h = frame(0.02, { 0, 400, 300, E })
assert(args.RaycastObject.name == "Ground")
h = frame(0.02, { 0, 400, 300, B })
assert(args.RaycastObject.name == "Token", "off the mask, the 2D token is picked")
h = frame(0.02, { 0, 400, 300, E })

-- The mask read back covers the ground again.
local mask = TouchGesture.LayerMask
mask.value = mask.value | (1 << LayerMask.NameToLayer("Terrain"))
TouchGesture.LayerMask = mask
h = frame(0.02, { 0, 400, 300, B })
assert(args.RaycastObject.name == "Ground")

-- The pick belongs to the script from then on: cleared, it stays cleared for the rest of the touch.
fails("Bad type of argument 2, expect 'GameObject'", function() args.RaycastObject = 1 end)
assert(args.RaycastObject.name == "Ground")
args.RaycastObject = nil
h = frame(0.02, { 0, 400, 300, S })
expectNames(h, "ET_TOUCH#0")
assert(args.RaycastObject == nil)

-- Nothing under a touch: nil.
h = frame(0.02, { 0, 400, 300, E })
h = frame(0.02, { 0, 10, 10, B })
assert(args.RaycastObject == nil)
h = frame(0.02, { 0, 10, 10, E })
h = frame(0.02, { 0, 400, 300, B })
args.RaycastObject = nil
