-- How the map's functions take their arguments: exact counts for the one-form entries, overloads chosen
-- by count and kind for the others.
local map = Sandbox(1, Vector2Int(10, 6), Vector2(2, 2), Vector2Int(4, 4), Vector2Int(2, 1))
assert(map.TileNum == 60, "the call form makes a map as New does")
assert(Sandbox.__type == "Sandbox" and map.__id == Sandbox.__id and map.__type == "Sandbox")

local V2, V2I = Vector2, Vector2Int
fails("Argument missmatch, expect 5, got 4", function() return Sandbox.New(1, V2I(10, 6), V2(2, 2), V2I(4, 4)) end)
fails("Argument missmatch, expect 5, got 6",
    function() return Sandbox.New(1, V2I(10, 6), V2(2, 2), V2I(4, 4), V2I(2, 1), 0) end)
fails("Bad type of argument 2", function() return Sandbox.New(1, V2(10, 6), V2(2, 2), V2I(4, 4), V2I(2, 1)) end)
fails("cannot be negative", function() return Sandbox.New(1, V2I(-1, 6), V2(2, 2), V2I(4, 4), V2I(2, 1)) end)

-- One form each: the count is checked before anything is read.
fails("Argument missmatch, expect 2, got 3", function() return map:TileIndexToCoord(1, 2) end)
fails("Argument missmatch, expect 1, got 2", function() return map:Update(1) end)
fails("Argument missmatch, expect 3, got 2", function() return map:NotifyBlockLockedChanged(0) end)
fails("Bad type of argument 3", function() return map:NotifyBlockLockedChanged(0, 1) end)
fails("Bad type of argument 2", function() return map:TileIndexToCoord("zero") end)
assert(select("#", map:NotifyBlockLockedChanged(7, false)) == 0, "any index, no result")

-- Several forms: none of this count, or none whose kinds pass.
local mismatches = {
    {"IsInsideTile", {V2(0, 0)}},
    {"IsInsideTile", {0, 0}},
    {"SetBlockLocked", {0, 0}},
    {"SetBlockLocked", {0, nil, n = 2}},
    {"SetBlockLocked", {V2I(0, 0), 1}},
    {"TileCoordToIndex", {V2(1, 1)}},
    {"TileToPosition", {1.5}},
    {"GetAdjacentTiles", {V2(0, 0)}},
    {"PositionToTileIndex", {V2I(1, 1)}},
    {"ClearTile", {0}},
    {"ClearTiles", {"0"}},
}
for _, case in ipairs(mismatches) do
    fails("Argument missmatch.", function() return map[case[1]](map, table.unpack(case[2], 1, case[2].n or #case[2])) end)
end
assert(select("#", map:SetBlockLocked(-1, false)) == 0, "a block off the map is ignored")
map:SetBlockLocked(V2I(5, 5), false)
map:SetBlockLocked(2, 0, true)
map:ClearTiles(-1)
map:ClearTiles(100, 100)
assert(map:ClearTile(1, 0) == false and map:ClearTile(0, 60) == false and map:ClearTile(-1, V2I(0, 0)) == false)
assert(map:ClearTile(0, 0) == true, "an empty cell clears")

-- A nil receiver passes the dispatch and fails inside.
fails("NullReference", function() return map.TileToPosition(nil, 0) end)
fails("NullReference", function() return map.TileIndexToCoord(nil, 0) end)

-- The cells have no script class: their lists count them, but an element cannot be delivered.
local lists = {{"Tiles", 60, "SandboxTile"}, {"Blocks", 2, "SandboxBlock"}, {"Sections", 1, "SandboxSection"}}
for _, l in ipairs(lists) do
    local list = map[l[1]]
    assert(list.Count == l[2], l[1] .. " holds " .. tostring(list.Count))
    fails("Unkown type. type=" .. l[3], function() return list[0] end)
end
