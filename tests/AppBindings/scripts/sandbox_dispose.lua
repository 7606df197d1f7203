-- A disposed map keeps its dimensions and its pure conversions; everything that needs its objects raises,
-- except for cells off the map, which stay quiet.
local V2I = Vector2Int
local map = Sandbox.New(1, V2I(10, 6), Vector2(2, 2), V2I(4, 4), V2I(2, 1))
local sprite = Sprite.Create(nil, Rect(0, 0, 2, 2), Vector2(0.5, 0.5))
assert(map:SetTile(0, 0, sprite))
map:SetBlockLocked(0, false)
map:Update()
assert(map.IsDisposed == false)

assert(select("#", map:Dispose()) == 0)
assert(map.IsDisposed == true)
assert(map.GameObject == nil and map.Tiles == nil and map.Blocks == nil and map.Sections == nil)
assert(map.TileNum == 60 and map.BlockNums.x == 2 and map.SectionSize.x == 16 and map.LayerNum == 1)
local ok, index = map:TileCoordToIndex(9, 5)
assert(ok == true and index == 59)
local inBlock, block = map:TileToBlockIndex(5)
assert(inBlock == true and block == 1)
assert(map:IsInsideTile(Vector2(2, 0), 1) == true)
assert(select("#", map:Update()) == 0, "Update does nothing")

fails("Sandbox is disposed", function() return map.Transform end)
local raising = {
    {"SetTile", {0, 0, sprite}},
    {"SetTile", {0, 0, nil, n = 3}},
    {"SetTile", {5, 0, sprite}},
    {"ClearTile", {0, 0}},
    {"ClearTiles", {0}},
    {"ClearTiles", {-1}},
    {"NotifyBlockLockedChanged", {0, true}},
    {"SetBlockLocked", {0, true}},
    {"SetBlockLocked", {V2I(1, 0), false}},
    {"GetAdjacentTiles", {0}},
    {"GetObliqueAdjacentBlocks", {V2I(0, 0)}},
    {"GetAdjacentSections", {0}},
}
for _, case in ipairs(raising) do
    local args = case[2]
    fails("Sandbox is disposed", function() return map[case[1]](map, table.unpack(args, 1, args.n or #args)) end)
end

-- Cells off the map are no error, before or after.
map:SetBlockLocked(-1, true)
local found = table.pack(map:GetAdjacentTiles(-1))
assert(found.n == 5 and found[1] == false and found[2] == -1 and found[5] == -1)

map:Dispose()
assert(map.IsDisposed == true, "a second Dispose does nothing")
