-- Canvas groups fade and lock UI subtrees: their alphas multiply down to the canvas renderers below, a
-- group that ignores its parents stops the product, and their flags read back.
local root = GameObject.New("Root")
root:AddComponent(Canvas.__id)
local outer = root:AddComponent(CanvasGroup.__id)
local panel = GameObject.New("Panel")
panel.transform:SetParent(root.transform)
local inner = panel:AddComponent(CanvasGroup.__id)
local item = GameObject.New("Item")
item.transform:SetParent(panel.transform)
local r = item:AddComponent(CanvasRenderer.__id)

assert(near(outer.alpha, 1) and outer.interactable and outer.blocksRaycasts and not outer.ignoreParentGroups)
assert(near(r:GetInheritedAlpha(), 1))
outer.alpha = 0.5
inner.alpha = 0.5
assert(near(r:GetInheritedAlpha(), 0.25), "the groups above multiply")
r:SetAlpha(0.1)
assert(near(r:GetInheritedAlpha(), 0.25), "the renderer's own alpha is not inherited")
inner.ignoreParentGroups = true
assert(inner.ignoreParentGroups and near(r:GetInheritedAlpha(), 0.5), "a group that ignores its parents stops there")
inner.ignoreParentGroups = false
inner.enabled = false
assert(near(r:GetInheritedAlpha(), 0.5), "a disabled group does not fade")
inner.enabled = true

-- The alpha stays between 0 and 1.
outer.alpha = 3
assert(near(outer.alpha, 1))
outer.alpha = -1
assert(near(outer.alpha, 0) and near(r:GetInheritedAlpha(), 0))

-- Raycasts are valid where the group blocks them.
outer.interactable = false
assert(outer.interactable == false)
assert(outer:IsRaycastLocationValid(Vector2(1, 1), nil) == true)
outer.blocksRaycasts = false
assert(outer:IsRaycastLocationValid(Vector2(1, 1), nil) == false)
local camera = GameObject.New("Eye"):AddComponent(Camera.__id)
assert(outer:IsRaycastLocationValid(Vector2(0, 0), camera) == false)
fails("Argument missmatch, expect 3, got 2", function() return outer:IsRaycastLocationValid(Vector2(0, 0)) end)
fails("Bad type of argument", function() return outer:IsRaycastLocationValid(Vector2(0, 0), outer) end)

-- A free renderer and one outside any group inherit nothing.
assert(near(CanvasRenderer.New():GetInheritedAlpha(), 1))
local CanvasGroupFree = CanvasGroup()
CanvasGroupFree.alpha = 0.3
assert(near(CanvasGroupFree.alpha, 0.3))
