-- A canvas scaler sets its canvas's scale by its mode whenever it is enabled (and every frame); the screen
-- is 1600 x 1200 at 144 dpi here.
local go = GameObject.New("Root")
local scaler = go:AddComponent(CanvasScaler.__id)
local canvas = go:GetComponent(Canvas.__id)
assert(canvas ~= nil and canvas.__type == "Canvas", "a scaler brings its canvas")
local function rehandle()
    scaler.enabled = false
    scaler.enabled = true
end

-- Defaults.
assert(scaler.uiScaleMode == CanvasScaler_ScaleMode.ConstantPixelSize)
assert(scaler.screenMatchMode == CanvasScaler_ScreenMatchMode.MatchWidthOrHeight)
assert(scaler.physicalUnit == CanvasScaler_Unit.Points)
assert(near(scaler.scaleFactor, 1) and near(scaler.referencePixelsPerUnit, 100) and near(scaler.matchWidthOrHeight, 0))
assert(near(scaler.fallbackScreenDPI, 96) and near(scaler.defaultSpriteDPI, 96) and near(scaler.dynamicPixelsPerUnit, 1))
local ref = scaler.referenceResolution
assert(near(ref.x, 800) and near(ref.y, 600))
ref.x = 1
assert(near(scaler.referenceResolution.x, 800), "the resolution read is a copy")

-- Constant pixel size: the scaler's own factor and pixels per unit.
scaler.scaleFactor = 2
scaler.referencePixelsPerUnit = 50
rehandle()
assert(near(canvas.scaleFactor, 2) and near(canvas.referencePixelsPerUnit, 50))
scaler.scaleFactor = 0
assert(near(scaler.scaleFactor, 0.01), "the factor never falls below 0.01")

-- Scale with the screen size: by width, by height, blended, expanded and shrunk.
scaler.uiScaleMode = CanvasScaler_ScaleMode.ScaleWithScreenSize
scaler.referenceResolution = Vector2(800, 300)
assert(near(scaler.referenceResolution.y, 300), "writing the variable reaches the scaler")
local cases = {
    {CanvasScaler_ScreenMatchMode.MatchWidthOrHeight, 0, 2},
    {CanvasScaler_ScreenMatchMode.MatchWidthOrHeight, 1, 4},
    {CanvasScaler_ScreenMatchMode.MatchWidthOrHeight, 0.5, math.sqrt(8)},
    {CanvasScaler_ScreenMatchMode.Expand, 0, 2},
    {CanvasScaler_ScreenMatchMode.Shrink, 0, 4},
}
for i, case in ipairs(cases) do
    scaler.screenMatchMode = case[1]
    scaler.matchWidthOrHeight = case[2]
    rehandle()
    assert(near(canvas.scaleFactor, case[3]), i .. ": scale " .. canvas.scaleFactor)
end

-- Constant physical size: the screen's density over the unit's.
scaler.uiScaleMode = CanvasScaler_ScaleMode.ConstantPhysicalSize
scaler.referencePixelsPerUnit = 100
local units = {
    {CanvasScaler_Unit.Inches, 144, 100 / 96},
    {CanvasScaler_Unit.Points, 2, 7200 / 96},
    {CanvasScaler_Unit.Picas, 24, 600 / 96},
    {CanvasScaler_Unit.Centimeters, 144 / 2.54, 254 / 96},
    {CanvasScaler_Unit.Millimeters, 144 / 25.4, 2540 / 96},
}
for i, unit in ipairs(units) do
    scaler.physicalUnit = unit[1]
    rehandle()
    assert(near(canvas.scaleFactor, unit[2], 1e-3) and near(canvas.referencePixelsPerUnit, unit[3], 1e-3), "unit " .. i)
end

-- A value outside an enumeration is kept as it is, and scales nothing: the canvas stays as the scaler's
-- disabling left it.
scaler.uiScaleMode = 9
scaler.screenMatchMode = -4
scaler.physicalUnit = 77
assert(scaler.uiScaleMode == 9 and scaler.screenMatchMode == -4 and scaler.physicalUnit == 77)
rehandle()
assert(near(canvas.scaleFactor, 1))
scaler.uiScaleMode = CanvasScaler_ScaleMode.ConstantPhysicalSize
rehandle()
assert(near(canvas.scaleFactor, 1), "an unknown unit scales nothing")
scaler.uiScaleMode = CanvasScaler_ScaleMode.ScaleWithScreenSize
rehandle()
assert(near(canvas.scaleFactor, 1), "an unknown match mode scales nothing")
fails("Bad type of argument", function() scaler.uiScaleMode = "ScaleWithScreenSize" end)

-- Disabled, the scaler leaves its canvas at scale 1 and 100 pixels per unit.
scaler.enabled = false
assert(near(canvas.scaleFactor, 1) and near(canvas.referencePixelsPerUnit, 100))

-- A nested canvas is its root's to scale: its own scaler leaves it alone.
local child = GameObject.New("Child")
child.transform:SetParent(go.transform)
local nestedScaler = child:AddComponent(CanvasScaler.__id)
local nested = child:GetComponent(Canvas.__id)
nested.scaleFactor = 5
nestedScaler.scaleFactor = 2
nestedScaler.enabled = false
nested.scaleFactor = 5
nestedScaler.enabled = true
assert(near(nested.scaleFactor, 5))
