-- A canvas's settings as scripts write and read them, its place in a hierarchy of canvases, the values that
-- cross as copies, and the static functions.
local root = GameObject.New("Root")
local canvas = root:AddComponent(Canvas.__id)

-- Plain settings take back what they are given.
local settings = {
    scaleFactor = 2.5, referencePixelsPerUnit = 64, planeDistance = 12, normalizedSortingGridSize = 0.25,
    overridePixelPerfect = true, vertexColorAlwaysGammaSpace = true, pixelPerfect = true, overrideSorting = true,
    sortingOrder = 7, targetDisplay = 2, sortingLayerID = 3, sortingLayerName = "Overlay",
}
for name, value in pairs(settings) do
    canvas[name] = value
    assert(canvas[name] == value, name .. " reads back " .. tostring(canvas[name]))
end
fails("Bad type of argument", function() canvas.sortingOrder = "high" end)
assert(canvas.sortingOrder == 7, "a refused write changes nothing")

-- The world camera crosses by reference, and nil clears it.
local camera = GameObject.New("Eye"):AddComponent(Camera.__id)
canvas.worldCamera = camera
assert(canvas.worldCamera == camera and canvas.worldCamera.__type == "Camera")
canvas.worldCamera = nil
assert(canvas.worldCamera == nil)

-- A nested canvas has the root above it, and sorts with it unless it overrides the sorting.
local child = GameObject.New("Child")
child.transform:SetParent(root.transform)
local nested = child:AddComponent(Canvas.__id)
assert(canvas.isRootCanvas and not nested.isRootCanvas)
assert(nested.rootCanvas == canvas and canvas.rootCanvas == canvas and nested.rootCanvas.__type == "Canvas")
nested.sortingOrder = 40
assert(nested.sortingOrder == 7, "a nested canvas sorts with its root")
nested.overrideSorting = true
assert(nested.sortingOrder == 40)
assert(nested.renderOrder == canvas.renderOrder, "a nested canvas renders with its root")

-- The pixel rectangle and the display size are copies: changing them changes nothing in the canvas.
Screen.SetResolution(1024, 768, false)
local rect = canvas.pixelRect
assert(near(rect.x, 0) and near(rect.width, 1024) and near(rect.height, 768))
rect.width = 5
assert(near(canvas.pixelRect.width, 1024), "the rectangle read is the script's own copy")
local size = canvas.renderingDisplaySize
assert(near(size.x, 1024) and near(size.y, 768))
size.x = 1
assert(near(canvas.renderingDisplaySize.x, 1024))
assert(canvas.cachedSortingLayerValue == canvas.cachedSortingLayerValue)

-- Read-only variables refuse writes.
for _, name in ipairs({"isRootCanvas", "pixelRect", "renderOrder", "cachedSortingLayerValue", "rootCanvas",
                       "renderingDisplaySize"}) do
    fails("read-only", function() canvas[name] = canvas[name] end)
end

-- The default materials: each is one shared material, under the material class.
local default = Canvas.GetDefaultCanvasMaterial()
assert(default.__type == "Material" and default == Canvas.GetDefaultCanvasMaterial())
assert(default.name == "Default UI Material" and default.shader.name == "UI/Default")
local etc1 = Canvas.GetETC1SupportedCanvasMaterial()
assert(etc1.__type == "Material" and etc1 == Canvas.GetETC1SupportedCanvasMaterial() and etc1 ~= default)
assert(etc1.name == "ETC1 Supported UI Material" and etc1.shader.name == "UI/DefaultETC1")

-- The static functions take no argument at all, not even the class.
Canvas.ForceUpdateCanvases()
fails("Argument missmatch, expect 0, got 1", function() Canvas.ForceUpdateCanvases(Canvas) end)
fails("Argument missmatch, expect 0, got 1", function() Canvas.GetDefaultCanvasMaterial(Canvas) end)
fails("Argument missmatch, expect 0, got 1", function() Canvas.GetETC1SupportedCanvasMaterial(Canvas) end)
