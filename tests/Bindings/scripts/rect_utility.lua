-- Layout rectangles against screen points without a camera (an overlay: screen and world agree).
local panel = GameObject("panel"):AddComponent(RectTransform.__id)
panel.sizeDelta = Vector2(100, 50)
panel.position = Vector3(200, 100, 0)
assert(RectTransformUtility.RectangleContainsScreenPoint(panel, Vector2(220, 110)))
assert(not RectTransformUtility.RectangleContainsScreenPoint(panel, Vector2(260, 110)))
if Camera then
    assert(RectTransformUtility.RectangleContainsScreenPoint(panel, Vector2(245, 110), nil))
    assert(not RectTransformUtility.RectangleContainsScreenPoint(panel, Vector2(245, 110), nil, Vector4(0, 0, 10, 0)),
        "the offset moves the edges in")
else
    -- Until the camera class registers, its forms match nothing, not even nil.
    fails("Argument missmatch.", function() return RectTransformUtility.RectangleContainsScreenPoint(panel, Vector2(1, 1), nil) end)
end
fails("Argument missmatch.", function() return RectTransformUtility.RectangleContainsScreenPoint(panel, Vector3(1, 1, 1)) end)

local hit, world = RectTransformUtility.ScreenPointToWorldPointInRectangle(panel, Vector2(210, 90), nil)
assert(hit == true and nearV3(world, 210, 90, 0))
local inside, localPoint = RectTransformUtility.ScreenPointToLocalPointInRectangle(panel, Vector2(210, 90), nil)
assert(inside == true and near(localPoint.x, 10) and near(localPoint.y, -10))
panel.eulerAngles = Vector3(0, 90, 0)
local missed, point = RectTransformUtility.ScreenPointToLocalPointInRectangle(panel, Vector2(210, 90), nil)
assert(missed == false and point ~= nil, "two results when the ray misses the plane")
panel.eulerAngles = Vector3(0, 0, 0)

local ray = RectTransformUtility.ScreenPointToRay(nil, Vector2(5, 6))
assert(ray ~= nil)
local screen = RectTransformUtility.WorldToScreenPoint(nil, Vector3(7, 8, 9))
assert(screen.x == 7 and screen.y == 8)

local child = GameObject("child"):AddComponent(RectTransform.__id)
child:SetParent(panel, false)
child.sizeDelta = Vector2(300, 10)
local b = RectTransformUtility.CalculateRelativeRectTransformBounds(panel)
assert(near(b.minX, -150) and near(b.maxX, 150) and near(b.minY, -25) and near(b.maxY, 25))
local b2 = RectTransformUtility.CalculateRelativeRectTransformBounds(panel, child)
assert(near(b2.minY, -5) and near(b2.maxY, 5))

child.pivot = Vector2(0, 0.5)
child.anchoredPosition = Vector2(10, 0)
RectTransformUtility.FlipLayoutOnAxis(child, 0, false, false)
assert(near(child.pivot.x, 1) and near(child.anchoredPosition.x, -10))
fails("Invalid Vector2 index!", function() RectTransformUtility.FlipLayoutOnAxis(child, 2, false, false) end)
RectTransformUtility.FlipLayoutAxes(child, true, false)
assert(near(child.sizeDelta.x, 10) and near(child.sizeDelta.y, 300))
assert(near(RectTransformUtility.PixelAdjustPoint(Vector2(1.4, 2.6), child, nil).x, 1.4), "no canvas: no snapping")
fails("NullReferenceException", function() return RectTransformUtility.PixelAdjustRect(nil, nil) end)
fails("Argument missmatch, expect 3, got 2", function() return RectTransformUtility.PixelAdjustPoint(Vector2(1, 1), child) end)
