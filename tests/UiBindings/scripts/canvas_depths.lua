-- Where canvas renderers draw in their canvases, and what a forced canvas update takes from them.
local root = GameObject.New("Root")
root:AddComponent(Canvas.__id)
local function element(name, parent)
    local go = GameObject.New(name)
    go.transform:SetParent(parent.transform)
    return go, go:AddComponent(CanvasRenderer.__id)
end
local back, rBack = element("Back", root)
local sub, rSub = element("Sub", root)
local front, rFront = element("Front", root)
local deep, rDeep = element("Deep", sub)
-- Sub carries a nested canvas of its own: its renderers count from it, and within the root after Sub's.
sub:AddComponent(Canvas.__id)

local depths = {
    {rBack, 0, 0}, {rSub, 1, 0}, {rDeep, 2, 1}, {rFront, 3, 1},
}
for i, d in ipairs(depths) do
    assert(d[1].absoluteDepth == d[2], i .. ": absolute " .. d[1].absoluteDepth)
    assert(d[1].relativeDepth == d[3], i .. ": relative " .. d[1].relativeDepth)
end
back:SetActive(false)
assert(rBack.absoluteDepth == -1 and rFront.absoluteDepth == 2 and rFront.relativeDepth == 0)
back:SetActive(true)
local loose = CanvasRenderer.New()
assert(loose.absoluteDepth == -1 and loose.relativeDepth == -1, "outside a canvas")
local alone = GameObject.New("Alone"):AddComponent(CanvasRenderer.__id)
assert(alone.absoluteDepth == -1 and alone.relativeDepth == -1)

-- hasMoved: true until a canvas update has seen the element, then again once it moves or resizes.
assert(rFront.hasMoved and rDeep.hasMoved)
Canvas.ForceUpdateCanvases()
assert(not rFront.hasMoved and not rDeep.hasMoved and not rBack.hasMoved)
assert(alone.hasMoved, "an element outside every canvas is never updated")
front.transform.localPosition = Vector3(5, 0, 0)
assert(rFront.hasMoved and not rBack.hasMoved)
root.transform.localPosition = Vector3(0, 3, 0)
assert(rBack.hasMoved and rDeep.hasMoved, "moving a parent moves the elements below")
Canvas.ForceUpdateCanvases()
assert(not rBack.hasMoved)
assert(sub.transform.__type == "RectTransform")
sub.transform.sizeDelta = Vector2(300, 10)
assert(rSub.hasMoved and not rFront.hasMoved, "a resized element has moved")
Canvas.ForceUpdateCanvases()
assert(not rSub.hasMoved)
