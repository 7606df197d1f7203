-- Bounds: what is drawn (nothing for a bare renderer) carried through the transform, each box
-- overridable and reset.
local function box(b, minX, minY, minZ, maxX, maxY, maxZ)
    return near(b.minX, minX) and near(b.minY, minY) and near(b.minZ, minZ)
        and near(b.maxX, maxX) and near(b.maxY, maxY) and near(b.maxZ, maxZ)
end
local go = GameObject("bounds")
local r = go:AddComponent(Renderer.__id)
go.transform.position = Vector3(10, 0, 0)
assert(box(r.localBounds, 0, 0, 0, 0, 0, 0))
assert(box(r.bounds, 10, 0, 0, 10, 0, 0), "the empty box sits at the object")

-- An overridden local box moves with the transform.
r.localBounds = Bounds(-1, -2, -3, 1, 2, 3)
assert(box(r.localBounds, -1, -2, -3, 1, 2, 3))
assert(box(r.bounds, 9, -2, -3, 11, 2, 3))
go.transform.localScale = Vector3(2, 1, 1)
assert(box(r.bounds, 8, -2, -3, 12, 2, 3))

-- An overridden world box stays where it was set.
r.bounds = Bounds(0, 0, 0, 1, 1, 1)
go.transform.position = Vector3(50, 0, 0)
assert(box(r.bounds, 0, 0, 0, 1, 1, 1))
r:ResetBounds()
assert(box(r.bounds, 48, -2, -3, 52, 2, 3), "back to the local box through the transform")
r:ResetLocalBounds()
assert(box(r.localBounds, 0, 0, 0, 0, 0, 0) and box(r.bounds, 50, 0, 0, 50, 0, 0))

fails("Bad type of argument 2, expect", function() r.bounds = Vector3(1, 1, 1) end)
assert(box(r.bounds, 50, 0, 0, 50, 0, 0), "kept after a failure")
