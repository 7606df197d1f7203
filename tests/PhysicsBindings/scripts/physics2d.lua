-- The module "Physics2D" over a box at (5, 0) and a circle at (10, 0) (depth 2, layer 8); what 2D
-- queries find is counted, never read.

assert(Physics2D.__type == "Physics2D")
assert(Physics2D.IgnoreRaycastLayer == 4 and Physics2D.DefaultRaycastLayers == -5 and Physics2D.AllLayers == -1)
assert(Physics2D.MaxPolygonShapeVertices == 8)
local settings = {
    {"velocityIterations", 8, 10}, {"positionIterations", 3, 6}, {"gravity", Vector2(0, -9.81), Vector2(1, 2)},
    {"queriesHitTriggers", true, false}, {"queriesStartInColliders", true, false},
    {"callbacksOnDisable", true, false}, {"reuseCollisionCallbacks", true, false},
    {"autoSyncTransforms", false, true}, {"velocityThreshold", 1, 2}, {"maxLinearCorrection", 0.2, 0.3},
    {"maxAngularCorrection", 8, 9}, {"maxTranslationSpeed", 100, 50}, {"maxRotationSpeed", 360, 180},
    {"defaultContactOffset", 0.01, 0.02}, {"baumgarteScale", 0.2, 0.4}, {"baumgarteTOIScale", 0.75, 0.5},
    {"timeToSleep", 0.5, 1}, {"linearSleepTolerance", 0.01, 0.05}, {"angularSleepTolerance", 2, 4},
}
for _, s in ipairs(settings) do
    local name, default, changed = s[1], s[2], s[3]
    local function same(a, b)
        if type(a) == "number" then return near(a, b) end
        if type(a) == "boolean" then return a == b end
        return near(a.x, b.x) and near(a.y, b.y)
    end
    assert(same(Physics2D[name], default), name .. " default")
    Physics2D[name] = changed
    assert(same(Physics2D[name], changed), name .. " written")
    Physics2D[name] = default
end
assert(math.type(Physics2D.velocityIterations) == "integer")
fails("Bad type of argument 1", function() Physics2D.positionIterations = 1.5 end)

-- Steps and the layer matrix.
assert(Physics2D.Simulate(0.02) == true)
assert(select("#", Physics2D.SyncTransforms()) == 0)
fails("Argument missmatch, expect 1, got 0", function() return Physics2D.Simulate() end)
Physics2D.IgnoreLayerCollision(3, 9)
assert(Physics2D.GetIgnoreLayerCollision(9, 3) and Physics2D.GetLayerCollisionMask(3) == ~(1 << 9))
Physics2D.IgnoreLayerCollision(3, 9, false)
assert(Physics2D.GetLayerCollisionMask(3) == -1)
Physics2D.SetLayerCollisionMask(4, 0x0F)
assert(Physics2D.GetLayerCollisionMask(4) == 0x0F and Physics2D.GetIgnoreLayerCollision(4, 5))
fails("Argument missmatch.", function() Physics2D.IgnoreLayerCollision(3, 9, 1) end)
fails("between 0 and 31", function() Physics2D.IgnoreLayerCollision(3, 40) end)
fails("Argument missmatch, expect 2, got 1", function() Physics2D.SetLayerCollisionMask(1) end)

-- Rays and lines.
local o, right = Vector2(0, 0), Vector2(1, 0)
local all = Physics2D.RaycastAll(o, right)
assert(getmetatable(all).__name == "Array" and all.Length == 2)
fails("Unkown type. type=RaycastHit2D", function() return all[0] end)
assert(Physics2D.RaycastAll(o, right, 7).Length == 1, "a third integer is the distance")
assert(Physics2D.RaycastAll(o, right, 100, 256).Length == 1 and Physics2D.RaycastAll(o, right, 100, -1, 3).Length == 0)
assert(Physics2D.RaycastAll(o, right, 100, -1, -1, 1).Length == 1)
fails("Argument missmatch.", function() return Physics2D.RaycastAll(o, right, 100, 2.5) end)
fails("Argument missmatch.", function() return Physics2D.RaycastAll(o) end)
assert(Physics2D.LinecastAll(o, Vector2(6, 0)).Length == 1 and Physics2D.LinecastAll(o, Vector2(20, 0), 256).Length == 1)
assert(Physics2D.LinecastAll(o, Vector2(20, 0), -1, 1).Length == 1 and Physics2D.LinecastAll(o, Vector2(20, 0), -1, -1, 1).Length == 1)
assert(Physics2D.RaycastNonAlloc(o, right, all) == 2, "the returned array is filled again")
assert(Physics2D.RaycastNonAlloc(o, right, all, 7) == 1 and Physics2D.RaycastNonAlloc(o, right, all, 100, 256) == 1)
assert(Physics2D.RaycastNonAlloc(o, right, all, 100, -1, 1) == 1 and Physics2D.RaycastNonAlloc(o, right, all, 100, -1, -1, 1) == 1)
local one = Physics2D.LinecastAll(o, Vector2(6, 0))
assert(Physics2D.LinecastNonAlloc(o, Vector2(20, 0), one) == 1, "as many as fit")
assert(Physics2D.LinecastNonAlloc(o, Vector2(20, 0), all, 256) == 1 and Physics2D.LinecastNonAlloc(o, Vector2(20, 0), all, -1, 1) == 1)
assert(Physics2D.LinecastNonAlloc(o, Vector2(20, 0), all, -1, -1, 1) == 1)
fails("results", function() return Physics2D.RaycastNonAlloc(o, right, nil) end)
fails("Specified cast is not valid.", function() return Physics2D.OverlapPointNonAlloc(Vector2(5, 0), all) end)
fails("Specified cast is not valid.", function() return Physics2D.RaycastNonAlloc(o, right, Array.New(RaycastHit.__id, 2)) end)
fails("Argument missmatch.", function() return Physics2D.RaycastNonAlloc(o, right, 5) end)

-- Circle and box casts.
assert(Physics2D.CircleCastAll(Vector2(0, 0.9), 0.5, right).Length == 2)
assert(Physics2D.CircleCastAll(Vector2(0, 1.1), 0.5, right).Length == 0)
assert(Physics2D.CircleCastAll(Vector2(0, 0), 0.5, right, 3.5).Length == 0 and Physics2D.CircleCastAll(o, 0.5, right, 100, 256).Length == 1)
assert(Physics2D.CircleCastAll(o, 0.5, right, 100, -1, 1).Length == 1 and Physics2D.CircleCastAll(o, 0.5, right, 100, -1, -1, 1).Length == 1)
local casts = Physics2D.CircleCastAll(o, 0.5, right)
assert(Physics2D.CircleCastNonAlloc(o, 0.5, right, casts) == 2 and Physics2D.CircleCastNonAlloc(o, 0.5, right, casts, 3.5) == 0)
assert(Physics2D.CircleCastNonAlloc(o, 0.5, right, casts, 100, 256) == 1 and Physics2D.CircleCastNonAlloc(o, 0.5, right, casts, 100, -1, 1) == 1)
assert(Physics2D.CircleCastNonAlloc(o, 0.5, right, casts, 100, -1, -1, 1) == 1)
local size = Vector2(1, 1)
assert(Physics2D.BoxCastAll(o, size, 0, right).Length == 2 and Physics2D.BoxCastAll(o, size, 45, right, 3.5).Length == 0)
assert(Physics2D.BoxCastAll(o, size, 0, right, 100, 256).Length == 1 and Physics2D.BoxCastAll(o, size, 0, right, 100, -1, 1).Length == 1)
assert(Physics2D.BoxCastAll(o, size, 0, right, 100, -1, -1, 1).Length == 1)
assert(Physics2D.BoxCastNonAlloc(o, size, 0, right, casts) == 2 and Physics2D.BoxCastNonAlloc(o, size, 0, right, casts, 3.5) == 0)
assert(Physics2D.BoxCastNonAlloc(o, size, 0, right, casts, 100, 256) == 1 and Physics2D.BoxCastNonAlloc(o, size, 0, right, casts, 100, -1, 1) == 1)
assert(Physics2D.BoxCastNonAlloc(o, size, 0, right, casts, 100, -1, -1, 1) == 1)
fails("Argument missmatch.", function() return Physics2D.BoxCastNonAlloc(o, size, 0, right) end)
assert(Physics2D.CircleCastAll(Vector2(5, 0), 0.1, right).Length == 2, "a cast from inside reports it")
Physics2D.queriesStartInColliders = false
assert(Physics2D.CircleCastAll(Vector2(5, 0), 0.1, right).Length == 1)
Physics2D.queriesStartInColliders = true

-- A 3D ray through the colliders' planes.
local down = Ray(10, 0, -5, 0, 0, 1)
assert(Physics2D.GetRayIntersectionAll(down).Length == 1 and Physics2D.GetRayIntersectionAll(down, 6).Length == 0)
assert(Physics2D.GetRayIntersectionAll(down, 100, 1).Length == 0 and Physics2D.GetRayIntersectionAll(Ray(5, 0, -5, 0, 0, 1)).Length == 1)
local crossed = Physics2D.GetRayIntersectionAll(down)
assert(Physics2D.GetRayIntersectionNonAlloc(down, crossed) == 1 and Physics2D.GetRayIntersectionNonAlloc(down, crossed, 6) == 0)
assert(Physics2D.GetRayIntersectionNonAlloc(down, crossed, 100, 256) == 1)
fails("Argument missmatch.", function() return Physics2D.GetRayIntersectionAll(Vector2(0, 0)) end)

-- Overlaps.
local points = Physics2D.OverlapPointAll(Vector2(5, 0))
assert(points.Length == 1 and Physics2D.OverlapPointAll(Vector2(5, 0), 256).Length == 0)
fails("Unkown type. type=BoxCollider2D", function() return points[0] end)
assert(Physics2D.OverlapPointAll(Vector2(10, 0), -1, 3).Length == 0 and Physics2D.OverlapPointAll(Vector2(10, 0), -1, 1, 3).Length == 1)
fails("Argument missmatch.", function() return Physics2D.OverlapPointAll() end)
fails("Argument missmatch.", function() return Physics2D.OverlapPointAll(Vector2(0, 0), 1, 2, 3, 4) end)
assert(Physics2D.OverlapPointNonAlloc(Vector2(5, 0), points) == 1 and Physics2D.OverlapPointNonAlloc(Vector2(5, 0), points, 256) == 0)
assert(Physics2D.OverlapPointNonAlloc(Vector2(10, 0), points, -1, 1) == 1 and Physics2D.OverlapPointNonAlloc(Vector2(10, 0), points, -1, 1, 1.5) == 0)
assert(Physics2D.OverlapCircleAll(Vector2(7.5, 0), 2.1).Length == 2 and Physics2D.OverlapCircleAll(Vector2(7.5, 0), 1.9).Length == 0)
assert(Physics2D.OverlapCircleAll(Vector2(7.5, 0), 2.1, 1).Length == 1 and Physics2D.OverlapCircleAll(Vector2(7.5, 0), 2.1, -1, 1).Length == 1)
assert(Physics2D.OverlapCircleAll(Vector2(7.5, 0), 2.1, -1, -1, 1).Length == 1)
local wide = Physics2D.OverlapCircleAll(Vector2(7.5, 0), 2.1)
assert(Physics2D.OverlapCircleNonAlloc(Vector2(7.5, 0), 2.1, wide) == 2 and Physics2D.OverlapCircleNonAlloc(Vector2(7.5, 0), 2.1, wide, 256) == 1)
assert(Physics2D.OverlapCircleNonAlloc(Vector2(7.5, 0), 2.1, wide, -1, 1) == 1 and Physics2D.OverlapCircleNonAlloc(Vector2(7.5, 0), 2.1, wide, -1, -1, 1) == 1)
assert(Physics2D.OverlapBoxAll(Vector2(7.5, 0), Vector2(4.2, 0.2), 0).Length == 2 and Physics2D.OverlapBoxAll(Vector2(7.5, 0), Vector2(3.8, 0.2), 0).Length == 0)
assert(Physics2D.OverlapBoxAll(Vector2(7.5, 0), Vector2(3.8, 0.2), 10).Length == 0 and Physics2D.OverlapBoxAll(Vector2(7.5, 0), Vector2(4.2, 0.2), 0, 256).Length == 1)
assert(Physics2D.OverlapBoxAll(Vector2(7.5, 0), Vector2(4.2, 0.2), 0, -1, 1).Length == 1 and Physics2D.OverlapBoxAll(Vector2(7.5, 0), Vector2(4.2, 0.2), 0, -1, -1, 1).Length == 1)
assert(Physics2D.OverlapBoxAll(Vector2(7.5, 2), Vector2(4.2, 0.2), 90).Length == 0 and Physics2D.OverlapBoxAll(Vector2(5, 2), Vector2(4.2, 0.2), 90).Length == 1, "turned upright")
assert(Physics2D.OverlapBoxNonAlloc(Vector2(7.5, 0), Vector2(4.2, 0.2), 0, wide) == 2 and Physics2D.OverlapBoxNonAlloc(Vector2(7.5, 0), Vector2(4.2, 0.2), 0, wide, 1) == 1)
assert(Physics2D.OverlapBoxNonAlloc(Vector2(7.5, 0), Vector2(4.2, 0.2), 0, wide, -1, 1) == 1)
assert(Physics2D.OverlapBoxNonAlloc(Vector2(7.5, 0), Vector2(4.2, 0.2), 0, wide, -1, -1, 1) == 1)
assert(Physics2D.OverlapAreaAll(Vector2(5.4, -1), Vector2(9.6, 1)).Length == 2 and Physics2D.OverlapAreaAll(Vector2(9.6, 1), Vector2(5.6, -1)).Length == 1)
assert(Physics2D.OverlapAreaAll(Vector2(5.4, -1), Vector2(9.6, 1), 256).Length == 1 and Physics2D.OverlapAreaAll(Vector2(5.4, -1), Vector2(9.6, 1), -1, 1).Length == 1)
assert(Physics2D.OverlapAreaAll(Vector2(5.4, -1), Vector2(9.6, 1), -1, -1, 1).Length == 1)
assert(Physics2D.OverlapAreaNonAlloc(Vector2(5.4, -1), Vector2(9.6, 1), wide) == 2 and Physics2D.OverlapAreaNonAlloc(Vector2(5.4, -1), Vector2(9.6, 1), wide, 1) == 1)
assert(Physics2D.OverlapAreaNonAlloc(Vector2(5.4, -1), Vector2(9.6, 1), wide, -1, 1) == 1 and Physics2D.OverlapAreaNonAlloc(Vector2(5.4, -1), Vector2(9.6, 1), wide, -1, -1, 1) == 1)
fails("Specified cast is not valid.", function() return Physics2D.OverlapAreaNonAlloc(Vector2(0, 0), Vector2(1, 1), casts) end)
fails("results", function() return Physics2D.OverlapCircleNonAlloc(Vector2(0, 0), 1, nil) end)
