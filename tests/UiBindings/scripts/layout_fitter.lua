-- A content size fitter sizes its rectangle to the group's preferred or minimum height.
local root = GameObject("list"):AddComponent(RectTransform.__id)
root.sizeDelta = Vector2(120, 10)
local group = root.gameObject:AddComponent(VerticalLayoutGroup.__id)
group.childForceExpandHeight = false
group.spacing = 4
group.padding = RectOffset(0, 0, 3, 7)
local fitter = root.gameObject:AddComponent(ContentSizeFitter.__id)
local elements = {}
for i, height in ipairs({20, 30}) do
    local child = GameObject("item" .. i):AddComponent(RectTransform.__id)
    child:SetParent(root, false)
    elements[i] = child.gameObject:AddComponent(LayoutElement.__id)
    elements[i].preferredHeight = height
end

local cases = {
    {ContentSizeFitter_FitMode.Unconstrained, 10},
    {ContentSizeFitter_FitMode.PreferredSize, 64},
    {ContentSizeFitter_FitMode.MinSize, 14},
}
for _, case in ipairs(cases) do
    root.sizeDelta = Vector2(120, 10)
    fitter.verticalFit = case[1]
    LayoutRebuilder.ForceRebuildLayoutImmediate(root)
    assert(near(root.sizeDelta.y, case[2]), "fit " .. case[1] .. ": " .. root.sizeDelta.y)
    assert(root.sizeDelta.x == 120, "the other axis is left alone")
end

-- A layout element's minimum counts; the highest priority decides.
elements[1].minHeight = 25
LayoutRebuilder.ForceRebuildLayoutImmediate(root)
assert(near(root.sizeDelta.y, 39))
fitter.verticalFit = ContentSizeFitter_FitMode.PreferredSize
LayoutRebuilder.ForceRebuildLayoutImmediate(root)
assert(near(root.sizeDelta.y, 69), "the child's preferred height is at least its minimum")
fitter:SetLayoutVertical()
