-- A grid fills its cells from the start corner along the start axis.
local root = GameObject("grid"):AddComponent(RectTransform.__id)
root.sizeDelta = Vector2(250, 250)
local grid = root.gameObject:AddComponent(GridLayoutGroup.__id)
grid.cellSize = Vector2(50, 40)
grid.spacing = Vector2(10, 5)
grid.constraint = GridLayoutGroup_Constraint.FixedColumnCount
grid.constraintCount = 2
local cells = {}
for i = 1, 5 do
    cells[i] = GameObject("cell" .. i):AddComponent(RectTransform.__id)
    cells[i]:SetParent(root, false)
end

-- corner, axis, then per checked cell: index, x, y.
local cases = {
    {GridLayoutGroup_Corner.UpperLeft, GridLayoutGroup_Axis.Horizontal, {{1, 25, -20}, {2, 85, -20}, {5, 25, -110}}},
    {GridLayoutGroup_Corner.LowerRight, GridLayoutGroup_Axis.Horizontal, {{1, 85, -110}, {2, 25, -110}, {5, 85, -20}}},
    {GridLayoutGroup_Corner.UpperRight, GridLayoutGroup_Axis.Horizontal, {{1, 85, -20}, {3, 85, -65}}},
    {GridLayoutGroup_Corner.UpperLeft, GridLayoutGroup_Axis.Vertical, {{1, 25, -20}, {3, 25, -110}, {4, 85, -20}}},
}
for n, case in ipairs(cases) do
    grid.startCorner, grid.startAxis = case[1], case[2]
    LayoutRebuilder.ForceRebuildLayoutImmediate(root)
    for _, c in ipairs(case[3]) do
        local p = cells[c[1]].anchoredPosition
        assert(near(p.x, c[2]) and near(p.y, c[3]),
            "case " .. n .. " cell " .. c[1] .. " at " .. p.x .. ", " .. p.y)
    end
end
assert(cells[1].sizeDelta.x == 50 and cells[1].sizeDelta.y == 40, "every cell takes the cell size")
assert(grid.preferredWidth == 110 and grid.preferredHeight == 130 and grid.flexibleWidth == -1)

-- Two fixed rows lay five cells out in three columns.
grid.constraint = GridLayoutGroup_Constraint.FixedRowCount
grid.startCorner, grid.startAxis = GridLayoutGroup_Corner.UpperLeft, GridLayoutGroup_Axis.Horizontal
LayoutRebuilder.ForceRebuildLayoutImmediate(root)
assert(grid.preferredWidth == 170 and grid.preferredHeight == 85)
assert(near(cells[4].anchoredPosition.x, 25) and near(cells[4].anchoredPosition.y, -65))

-- A count below 1 is taken as 1.
grid.constraintCount = 0
assert(grid.constraintCount == 1)
