-- The graphic base's members forward to the engine component.
local go = GameObject("graphic")
local g = go:AddComponent(MaskableGraphic.__id)
assert(getmetatable(g).__name == "MaskableGraphic", getmetatable(g).__name)

assert(g.color == Color(1, 1, 1, 1), "a graphic starts white")
g.color = Color(0.5, 0.25, 0, 1)
assert(g.color == Color(0.5, 0.25, 0, 1))
local c = g.color
c.r = 0
assert(g.color.r == 0.5, "a colour read is a copy")

assert(g.raycastTarget == true)
g.raycastTarget = false
assert(g.raycastTarget == false)
g.raycastPadding = Vector4(1, 2, 3, 4)
assert(g.raycastPadding == Vector4(1, 2, 3, 4))

local default = Graphic.defaultGraphicMaterial
assert(default ~= nil and getmetatable(default).__name == "Material")
assert(g.defaultMaterial == default and g.material == default, "without its own material the default serves")
local own = Material(nil)
g.material = own
assert(g.material == own and g.materialForRendering == own)
g.material = nil
assert(g.material == default, "nil returns to the default")

assert(g.depth == -1, "outside a canvas a graphic has no depth")
assert(g.canvas == nil)
assert(getmetatable(g.rectTransform).__name == "RectTransform")
assert(g.mainTexture == nil)
assert(g.canvasRenderer == nil, "no canvas renderer on the object")
local cr = g.gameObject:AddComponent(CanvasRenderer.__id)
assert(g.canvasRenderer == cr and getmetatable(g.canvasRenderer).__name == "CanvasRenderer")
assert(g.maskable == true and g.isMaskingGraphic == false)
g.maskable = false
g.isMaskingGraphic = true
assert(g.maskable == false and g.isMaskingGraphic == true)

local m = Material(nil)
assert(g:GetModifiedMaterial(m) == m, "an unmasked graphic draws with its base material")
g:Cull(Rect(0, 0, 10, 10), true)
g:SetClipRect(Rect(0, 0, 10, 10), true)
g:SetClipSoftness(Vector2(1, 1))
g:RecalculateClipping()
g:RecalculateMasking()
g:Rebuild(3)
g:LayoutComplete()
g:GraphicUpdateComplete()
g:SetNativeSize()
g:SetRaycastDirty()
g:OnCullingChanged()
assert(g:PixelAdjustPoint(Vector2(3.5, 4)) == Vector2(3.5, 4))
assert(getmetatable(g:GetPixelAdjustedRect()) ~= nil)
assert(g:Raycast(Vector2(0, 0), nil) == true, "a point inside the padded rectangle hits")
assert(g:Raycast(Vector2(1000, 0), nil) == false, "a point outside misses")

-- Read-only entries refuse writes, and every entry checks its count.
for _, name in ipairs({"depth", "rectTransform", "canvas", "canvasRenderer", "defaultMaterial", "materialForRendering", "mainTexture"}) do
    assert(not pcall(function() g[name] = nil end), name .. " is read-only")
end
assert(not pcall(function() Graphic.defaultGraphicMaterial = nil end))
fails("Argument missmatch, expect 4, got 5", function() g:CrossFadeAlpha(0, 1, false, true) end)
fails("Argument missmatch, expect 1, got 2", function() g:SetAllDirty(1) end)
