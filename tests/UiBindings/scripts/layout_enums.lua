-- The layout enumeration modules: exactly these constants.
local modules = {
    ContentSizeFitter_FitMode = {Unconstrained = 0, MinSize = 1, PreferredSize = 2},
    GridLayoutGroup_Axis = {Horizontal = 0, Vertical = 1},
    GridLayoutGroup_Constraint = {Flexible = 0, FixedColumnCount = 1, FixedRowCount = 2},
    GridLayoutGroup_Corner = {UpperLeft = 0, UpperRight = 1, LowerLeft = 2, LowerRight = 3},
    ScrollRect_MovementType = {Unrestricted = 0, Elastic = 1, Clamped = 2},
    ScrollRect_ScrollbarVisibility = {Permanent = 0, AutoHide = 1, AutoHideAndExpandViewport = 2},
    Scrollbar_Direction = {LeftToRight = 0, RightToLeft = 1, BottomToTop = 2, TopToBottom = 3},
}
for name, values in pairs(modules) do
    local module = _G[name]
    assert(module ~= nil, name)
    for key, value in pairs(values) do
        assert(module[key] == value, name .. "." .. key)
    end
end
