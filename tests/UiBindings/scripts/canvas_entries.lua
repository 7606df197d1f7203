-- The four classes and four enumeration modules: their names, bases, factories and members, reached on
-- components that scene objects hold.
local go = GameObject.New("ui")
local canvas = go:AddComponent(Canvas.__id)
local group = go:AddComponent(CanvasGroup.__id)
local renderer = go:AddComponent(CanvasRenderer.__id)
local scaler = go:AddComponent(CanvasScaler.__id)

-- Each component arrives under its own class, and GetComponent finds it by the class's id.
assert(canvas.__type == "Canvas" and group.__type == "CanvasGroup" and renderer.__type == "CanvasRenderer")
assert(scaler.__type == "CanvasScaler")
assert(go:GetComponent(Canvas.__id) == canvas and go:GetComponent(CanvasScaler.__id) == scaler)
assert(go:GetComponent(CanvasRenderer.__id) == renderer and go:GetComponent(CanvasGroup.__id) == group)
for _, class in ipairs({Canvas, CanvasGroup, CanvasRenderer, CanvasScaler}) do
    assert(type(class.__id) == "number" and class.__id >= 35, class.__type .. " has a class id")
end

-- Factories: three of the classes make free components; the scaler has none.
assert(Canvas.New().__type == "Canvas" and Canvas().__type == "Canvas")
assert(CanvasGroup.New().__type == "CanvasGroup" and CanvasRenderer.New().__type == "CanvasRenderer")
assert(CanvasScaler.New == nil, "the scaler has no factory")

-- Bases: Canvas and CanvasGroup are behaviours, CanvasRenderer a component, CanvasScaler a UI behaviour.
assert(canvas.enabled == true and group.isActiveAndEnabled == true, "Behaviour's members reach canvases")
assert(renderer.gameObject == go and renderer.enabled == nil, "a canvas renderer is a plain component")
assert(scaler.gameObject == go and scaler.enabled == true)

checkSurface("Canvas", Canvas, "Canvas")
checkSurface("canvas", canvas, "Canvas")
checkSurface("group", group, "CanvasGroup")
checkSurface("CanvasRenderer", CanvasRenderer, "CanvasRenderer")
checkSurface("renderer", renderer, "CanvasRenderer")
checkSurface("scaler", scaler, "CanvasScaler")

-- The enumeration modules hold exactly their constants.
local enums = {
    CanvasScaler_ScaleMode = {ConstantPixelSize = 0, ScaleWithScreenSize = 1, ConstantPhysicalSize = 2},
    CanvasScaler_ScreenMatchMode = {MatchWidthOrHeight = 0, Expand = 1, Shrink = 2},
    CanvasScaler_Unit = {Centimeters = 0, Millimeters = 1, Inches = 2, Points = 3, Picas = 4},
    CanvasUpdate = {Prelayout = 0, Layout = 1, PostLayout = 2, PreRender = 3, LatePreRender = 4, MaxUpdateValue = 5},
}
for module, constants in pairs(enums) do
    local m = _G[module]
    assert(type(m) == "table", module .. " is registered")
    for name, value in pairs(constants) do
        assert(m[name] == value and math.type(m[name]) == "integer", module .. "." .. name)
    end
    assert(m.__type == nil and m.__id == nil, module .. " holds more than its constants")
    local count = 0
    for _ in pairs(m) do count = count + 1 end
    local expected = 0
    for _ in pairs(constants) do expected = expected + 1 end
    assert(count == expected, module .. " holds " .. count .. " names")
end
