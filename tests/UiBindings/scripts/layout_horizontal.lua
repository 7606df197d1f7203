-- A horizontal group sizes its children between their preferred sizes and shares the surplus by their
-- flexible sizes; across, it fits them into the inner height.
local function rect(name, parent)
    local r = GameObject(name):AddComponent(RectTransform.__id)
    if parent then r:SetParent(parent, false) end
    return r
end
local root = rect("row")
root.sizeDelta = Vector2(300, 100)
local group = root.gameObject:AddComponent(HorizontalLayoutGroup.__id)
group.padding = RectOffset(10, 10, 5, 5)
group.spacing = 5
group.childForceExpandWidth = false

local children = {}
for i, sizes in ipairs({{50, 0}, {70, 0}, {20, 1}}) do
    local child = rect("c" .. i, root)
    local element = child.gameObject:AddComponent(LayoutElement.__id)
    element.preferredWidth = sizes[1]
    if sizes[2] > 0 then element.flexibleWidth = sizes[2] end
    children[i] = child
end

LayoutRebuilder.ForceRebuildLayoutImmediate(root)
assert(group.minWidth == 30 and group.preferredWidth == 170 and group.flexibleWidth == 1)
local expected = {{35, 50}, {100, 70}, {215, 150}}
for i, e in ipairs(expected) do
    local child = children[i]
    assert(near(child.anchoredPosition.x, e[1]) and near(child.sizeDelta.x, e[2]),
        "child " .. i .. " at " .. child.anchoredPosition.x .. " size " .. child.sizeDelta.x)
    assert(near(child.anchoredPosition.y, -50) and near(child.sizeDelta.y, 90), "fitted into the inner height")
    assert(child.anchorMin.x == 0 and child.anchorMin.y == 1, "anchored at the top left")
end

-- A step run on its own recomputes the same totals.
group:CalculateLayoutInputHorizontal()
assert(group.preferredWidth == 170)

-- Reversed, the last child comes first.
group.reverseArrangement = true
LayoutRebuilder.ForceRebuildLayoutImmediate(root)
assert(near(children[3].anchoredPosition.x, 85) and near(children[2].anchoredPosition.x, 200) and
    near(children[1].anchoredPosition.x, 265))
group.reverseArrangement = false

-- An ignored or inactive child takes no part.
children[2].gameObject:GetComponent(LayoutElement.__id).ignoreLayout = true
children[3].gameObject:SetActive(false)
LayoutRebuilder.ForceRebuildLayoutImmediate(root)
assert(group.preferredWidth == 70, "only the first child: " .. group.preferredWidth)
