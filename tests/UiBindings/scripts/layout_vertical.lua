-- A vertical group without child control moves its children only, aligned by the child alignment.
local function rect(name, parent, w, h)
    local r = GameObject(name):AddComponent(RectTransform.__id)
    if parent then r:SetParent(parent, false) end
    r.sizeDelta = Vector2(w, h)
    return r
end
local root = rect("column", nil, 200, 300)
local group = root.gameObject:AddComponent(VerticalLayoutGroup.__id)
group.childControlWidth, group.childControlHeight = false, false
group.childForceExpandWidth, group.childForceExpandHeight = false, false
group.spacing = 10
group.childAlignment = TextAnchor.MiddleCenter
local a = rect("a", root, 40, 30)
local b = rect("b", root, 60, 50)

LayoutRebuilder.ForceRebuildLayoutImmediate(root)
assert(group.preferredHeight == 90 and group.preferredWidth == 60)
assert(near(a.anchoredPosition.y, -120) and near(b.anchoredPosition.y, -170))
assert(near(a.anchoredPosition.x, 100) and near(b.anchoredPosition.x, 100), "centred across")
assert(a.sizeDelta.x == 40 and b.sizeDelta.y == 50, "sizes left alone")

-- Alignments outside the table count as the upper left.
group.childAlignment = 42
LayoutRebuilder.ForceRebuildLayoutImmediate(root)
assert(near(a.anchoredPosition.y, -15) and near(a.anchoredPosition.x, 20))
