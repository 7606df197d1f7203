-- 12 by 6 tiles in blocks of 4 by 4 and sections of 2 by 1 blocks: three whole blocks, one whole section.
-- Block 2 (tile columns 8 to 11) lies beyond the last whole section, tile rows 4 and 5 beyond the last
-- whole block. Such cells count and convert, but the map reaches no neighbours or locks through them.
local map = Sandbox.New(1, Vector2Int(12, 6), Vector2(1, 1), Vector2Int(4, 4), Vector2Int(2, 1))
assert(map.TileNum == 72 and map.BlockNum == 3 and map.SectionNum == 1)

local function results(...) return table.pack(...) end
local r = results(map:TileToBlockIndex(8, 0))
assert(r[1] == true and r[2] == 2)
r = results(map:TileToSectionIndex(8, 0))
assert(r[1] == false and r[2] == -1)
r = results(map:BlockToSectionCoord(2))
assert(r[1] == true and r[2].x == 1 and r[2].y == 0)
r = results(map:BlockToSectionIndex(2))
assert(r[1] == false and r[2] == -1)
r = results(map:GetBlockRect(2))
assert(r[1] == true and r[2].x == 8 and r[2].width == 4)
r = results(map:GetAdjacentBlocks(1))
assert(r[1] == true and r[2] == -1 and r[3] == 2 and r[4] == -1 and r[5] == 0, "a whole block sees the strip")

fails("Tile 8 lies beyond the last whole section of the world map", function() return map:GetAdjacentTiles(8) end)
fails("Tile 48 lies beyond the last whole block of the world map",
    function() return map:GetObliqueAdjacentTiles(Vector2Int(0, 4)) end)
fails("Block 2 lies beyond the last whole section of the world map", function() return map:GetAdjacentBlocks(2) end)
fails("Block 2 lies beyond the last whole section of the world map",
    function() map:SetBlockLocked(Vector2Int(2, 0), false) end)
map:SetBlockLocked(2, true)
map:SetBlockLocked(0, false)
map:SetBlockLocked(1, false)
map:Update()
assert(map:ClearTile(0, 48) == true, "the terrain takes every cell of the map")
map:ClearTiles(11, 5)
