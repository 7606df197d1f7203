-- Points between world, screen and viewport, and rays through them, on an 800x600 screen.
local cam = GameObject("eye"):AddComponent(Camera.__id)
cam.transform.position = Vector3(1, 2, -10)
for _, orthographic in ipairs({false, true}) do
    cam.orthographic = orthographic
    for _, p in ipairs({Vector3(0, 0, 0), Vector3(3, -1, 5), Vector3(-4, 2, 30)}) do
        local screen = cam:WorldToScreenPoint(p)
        assert(nearV3(cam:ScreenToWorldPoint(screen), p.x, p.y, p.z, 1e-3))
        local viewport = cam:WorldToViewportPoint(p)
        assert(nearV3(cam:ViewportToWorldPoint(viewport), p.x, p.y, p.z, 1e-3))
        local s2 = cam:ViewportToScreenPoint(viewport)
        assert(nearV3(s2, screen.x, screen.y, screen.z, 1e-3))
        local v2 = cam:ScreenToViewportPoint(screen)
        assert(nearV3(v2, viewport.x, viewport.y, viewport.z, 1e-3))
    end
    -- The centre of the view looks straight ahead (+z here).
    local ray = cam:ViewportPointToRay(Vector3(0.5, 0.5, 0))
    assert(near(ray.directionX, 0) and near(ray.directionY, 0) and near(ray.directionZ, 1), "ray direction")
    local screenRay = cam:ScreenPointToRay(Vector3(400, 300, 0))
    assert(near(screenRay.originX, ray.originX, 1e-3) and near(screenRay.originY, ray.originY, 1e-3))
end
local centre = cam:WorldToScreenPoint(Vector3(1, 2, 0))
assert(near(centre.x, 400, 1e-2) and near(centre.y, 300, 1e-2) and near(centre.z, 10, 1e-3))

-- The forms with an eye selector have no entry: a third argument is a wrong count.
for _, name in ipairs({"WorldToScreenPoint", "WorldToViewportPoint", "ViewportToWorldPoint", "ScreenToWorldPoint",
                       "ScreenToViewportPoint", "ViewportToScreenPoint", "ViewportPointToRay", "ScreenPointToRay"}) do
    fails("Argument missmatch, expect 2, got 3", function() return cam[name](cam, Vector3(0, 0, 0), 2) end)
    fails("Bad type of argument 2, expect 'Vector3'", function() return cam[name](cam, Vector2(0, 0)) end)
end
