-- The sprite image: sprites, drawing kind and fill, sizes taken from the sprite.
local go = GameObject("image")
local img = go:AddComponent(Image.__id)
assert(getmetatable(img).__name == "Image")
assert(getmetatable(Image.defaultETC1GraphicMaterial).__name == "Material")

local tex = Texture2D(64, 32)
local sprite = Sprite.Create(tex, Rect(0, 0, 64, 32), Vector2(0.5, 0.5), 100)
assert(img.sprite == nil and img.mainTexture == nil)
img.sprite = sprite
assert(img.sprite == sprite and img.overrideSprite == sprite, "the override falls back to the sprite")
assert(img.mainTexture == tex and getmetatable(img.mainTexture).__name == "Texture2D")
assert(img.preferredWidth == 64 and img.preferredHeight == 32, img.preferredWidth .. "x" .. img.preferredHeight)
assert(img.minWidth == 0 and img.flexibleWidth == -1 and img.minHeight == 0 and img.flexibleHeight == -1)
assert(img.layoutPriority == 0 and img.hasBorder == false and img.pixelsPerUnit == 1)
img:SetNativeSize()
assert(img.rectTransform.sizeDelta == Vector2(64, 32))

-- Enumeration-typed members and the fill origin take plain integers, unchecked.
img.type = Image_Type.Filled
assert(img.type == 3)
img.type = 7
img.fillMethod = -1
img.fillOrigin = 9
assert(img.type == 7 and img.fillMethod == -1 and img.fillOrigin == 9)
assert(math.type(img.type) == "integer")
img.fillMethod = Image_FillMethod.Radial360
img.fillOrigin = Image_Origin360.Left
assert(img.fillOrigin == 3)

img.fillAmount = 0.25
assert(img.fillAmount == 0.25)
for name, value in pairs({preserveAspect = true, fillCenter = false, fillClockwise = false, useSpriteMesh = true}) do
    img[name] = value
    assert(img[name] == value, name)
end
img.alphaHitTestMinimumThreshold = 0.5
img.pixelsPerUnitMultiplier = 2
assert(img.alphaHitTestMinimumThreshold == 0.5 and img.pixelsPerUnitMultiplier == 2)

local m = Material(nil)
img.material = m
assert(img.material == m and img.materialForRendering == m)
img:DisableSpriteOptimizations()
img:OnBeforeSerialize()
img:OnAfterDeserialize()
img:CalculateLayoutInputHorizontal()
img:CalculateLayoutInputVertical()
assert(img:IsRaycastLocationValid(Vector2(0, 0), nil) == true)
img.overrideSprite = nil
assert(img.overrideSprite == sprite)
for _, name in ipairs({"mainTexture", "hasBorder", "pixelsPerUnit", "preferredWidth", "layoutPriority"}) do
    assert(not pcall(function() img[name] = 1 end), name .. " is read-only")
end
