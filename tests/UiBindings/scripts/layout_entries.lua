-- The layout classes' entries, their access, and how their values cross.
local function rect(name)
    return GameObject(name):AddComponent(RectTransform.__id)
end

local h = rect("h").gameObject:AddComponent(HorizontalLayoutGroup.__id)
local v = rect("v").gameObject:AddComponent(VerticalLayoutGroup.__id)
local grid = rect("grid").gameObject:AddComponent(GridLayoutGroup.__id)
local element = rect("element").gameObject:AddComponent(LayoutElement.__id)
local fitter = rect("fitter").gameObject:AddComponent(ContentSizeFitter.__id)

checkSurface("HorizontalLayoutGroup", h, "HorizontalLayoutGroup")
checkSurface("VerticalLayoutGroup", v, "VerticalLayoutGroup")
checkSurface("GridLayoutGroup", grid, "GridLayoutGroup")
checkSurface("LayoutElement", element, "LayoutElement")
checkSurface("ContentSizeFitter", fitter, "ContentSizeFitter")
checkSurface("LayoutRebuilder", LayoutRebuilder, "LayoutRebuilder")

-- The script class tree: groups reach their members through their bases.
assert(h.__type == "HorizontalLayoutGroup" and v.__type == "VerticalLayoutGroup")
for _, class in ipairs({LayoutGroup, HorizontalOrVerticalLayoutGroup, HorizontalLayoutGroup,
        VerticalLayoutGroup, GridLayoutGroup, LayoutElement, ContentSizeFitter}) do
    assert(class.New == nil, class.__type .. " has no factory")
end

-- Float spacing on a line, Vector2 spacing on a grid.
h.spacing = 7.5
assert(h.spacing == 7.5)
fails("Bad type of argument", function() h.spacing = Vector2(1, 2) end)
grid.spacing = Vector2(3, 4)
assert(grid.spacing.x == 3 and grid.spacing.y == 4)
fails("Bad type of argument", function() grid.spacing = 2 end)

-- Padding by reference, cell size by value.
local padding = h.padding
padding.left = 12
assert(h.padding.left == 12, "the group's own offsets changed in place")
assert(h.padding == padding)
local other = RectOffset(1, 2, 3, 4)
h.padding = other
assert(h.padding == other and h.padding.bottom == 4)
local cell = grid.cellSize
cell.x = 1
assert(grid.cellSize.x == 100, "a copy")
grid.cellSize = cell
assert(grid.cellSize.x == 1)

-- Enumeration values pass without a range check.
for _, case in ipairs({{h, "childAlignment"}, {grid, "startCorner"}, {grid, "startAxis"}, {grid, "constraint"},
        {fitter, "horizontalFit"}, {fitter, "verticalFit"}}) do
    case[1][case[2]] = 42
    assert(case[1][case[2]] == 42, case[2])
end
h.childAlignment = TextAnchor.LowerRight
assert(h.childAlignment == 8)

-- The layout element's sizes are its own and writable; a group's are computed.
element.minWidth = 15
element.layoutPriority = 3
assert(element.minWidth == 15 and element.layoutPriority == 3)
assert(element.preferredHeight == -1, "unset")
fails("read-only", function() h.minWidth = 1 end)
assert(v.layoutPriority == 0 and grid.flexibleWidth == 0)

-- The rebuilder: one argument for each static function, any value for Equals.
fails("Argument missmatch, expect 1, got 2", function()
    LayoutRebuilder.ForceRebuildLayoutImmediate(LayoutRebuilder, h.transform)
end)
fails("Argument missmatch, expect 1, got 2", function() LayoutRebuilder.MarkLayoutForRebuild(LayoutRebuilder, h.transform) end)
local rebuilder = LayoutRebuilder.New()
assert(rebuilder.__type == "LayoutRebuilder" and rebuilder.transform == nil)
assert(rebuilder:IsDestroyed(), "no rectangle to rebuild")
for _, value in ipairs({1, "text", h, rebuilder}) do
    assert(rebuilder:Equals(value) == rawequal(value, rebuilder), tostring(value))
end
assert(math.type(rebuilder:GetHashCode()) == "integer")
assert(rebuilder:ToString() == "(Layout Rebuilder for) ")
rebuilder:Rebuild(1)
rebuilder:LayoutComplete()
rebuilder:GraphicUpdateComplete()
fails("Object reference not set", function() LayoutRebuilder.ForceRebuildLayoutImmediate(nil) end)
