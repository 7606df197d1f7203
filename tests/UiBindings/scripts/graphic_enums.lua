-- The image's drawing kind, fill method and fill origins, and the text anchor, as integer constants.
local expected = {
    Image_Type = {Simple = 0, Sliced = 1, Tiled = 2, Filled = 3},
    Image_FillMethod = {Horizontal = 0, Vertical = 1, Radial90 = 2, Radial180 = 3, Radial360 = 4},
    Image_OriginHorizontal = {Left = 0, Right = 1},
    Image_OriginVertical = {Bottom = 0, Top = 1},
    Image_Origin90 = {BottomLeft = 0, TopLeft = 1, TopRight = 2, BottomRight = 3},
    Image_Origin180 = {Bottom = 0, Left = 1, Top = 2, Right = 3},
    Image_Origin360 = {Bottom = 0, Right = 1, Top = 2, Left = 3},
    TextAnchor = {UpperLeft = 0, UpperCenter = 1, UpperRight = 2, MiddleLeft = 3, MiddleCenter = 4,
                  MiddleRight = 5, LowerLeft = 6, LowerCenter = 7, LowerRight = 8},
}
for module, values in pairs(expected) do
    local m = _G[module]
    assert(m ~= nil, module .. " is registered")
    for name, value in pairs(values) do
        assert(m[name] == value and math.type(m[name]) == "integer", module .. "." .. name .. " = " .. tostring(m[name]))
    end
end
assert(Image_Origin180.Left == 1 and Image_Origin360.Left == 3)
