-- The worked map: 10 by 6 tiles of 2 by 2 units, blocks of 4 by 4 tiles, sections of 2 by 1 blocks. So
-- 2 by 1 whole blocks and one whole section; the tiles in columns 8 and 9 and in rows 4 and 5 lie beyond
-- the last whole block.
local map = Sandbox.New(1, Vector2Int(10, 6), Vector2(2, 2), Vector2Int(4, 4), Vector2Int(2, 1))
local V2, V3, V2I = Vector2, Vector3, Vector2Int

-- An expected math value is a table of its components: x, y (and z), or x, y, width, height.
local FIELDS = {[2] = {"x", "y"}, [3] = {"x", "y", "z"}, [4] = {"x", "y", "width", "height"}}
local function same(got, want)
    if type(want) ~= "table" then
        return got == want
    end
    if got == nil then
        return false
    end
    for i, field in ipairs(FIELDS[#want]) do
        if not near(got[field], want[i]) then
            return false
        end
    end
    return true
end
local function show(v)
    if type(v) ~= "table" and type(v) ~= "userdata" then
        return tostring(v)
    end
    local parts = {}
    for _, field in ipairs({"x", "y", "z", "width", "height"}) do
        local ok, c = pcall(function() return v[field] end)
        if ok and c ~= nil then parts[#parts + 1] = tostring(c) end
    end
    if #parts == 0 then for _, c in ipairs(v) do parts[#parts + 1] = tostring(c) end end
    return "(" .. table.concat(parts, ", ") .. ")"
end

local dimensions = {
    {"LayerNum", 1}, {"TileNums", {10, 6}}, {"TileNum", 60}, {"TileSize", {2, 2}}, {"TileHalfSize", {1, 1}},
    {"TileNumsInBlock", {4, 4}}, {"TileNumInBlock", 16}, {"BlockNums", {2, 1}}, {"BlockNum", 2},
    {"BlockSize", {8, 8}}, {"BlockHalfSize", {4, 4}}, {"TileNumsInSection", {8, 4}}, {"TileNumInSection", 32},
    {"BlockNumsInSection", {2, 1}}, {"BlockNumInSection", 2}, {"SectionNums", {1, 1}}, {"SectionNum", 1},
    {"SectionSize", {16, 8}}, {"SectionHalfSize", {8, 4}},
}
for _, d in ipairs(dimensions) do
    assert(same(map[d[1]], d[2]), d[1] .. " reads " .. show(map[d[1]]))
    fails("read-only", function() map[d[1]] = map[d[1]] end)
end

-- Each row: the function, its arguments, and every result it gives in order.
local cases = {
    {"TileIndexToCoord", {-1}, {false, {0, 0}}},
    {"TileIndexToCoord", {59}, {true, {9, 5}}},
    {"TileIndexToCoord", {60}, {false, {0, 0}}},
    {"TileCoordToIndex", {10, 0}, {false, -1}},
    {"TileCoordToIndex", {9, 5}, {true, 59}},
    {"TileCoordToIndex", {V2I(3, 2)}, {true, 23}},
    {"TileCoordToIndex", {V2I(0, -1)}, {false, -1}},
    {"BlockIndexToCoord", {1}, {true, {1, 0}}},
    {"BlockCoordToIndex", {1, 0}, {true, 1}},
    {"BlockCoordToIndex", {V2I(2, 0)}, {false, -1}},
    {"SectionIndexToCoord", {0}, {true, {0, 0}}},
    {"SectionIndexToCoord", {1}, {false, {0, 0}}},
    {"SectionCoordToIndex", {0, 1}, {false, -1}},

    {"TileToPosition", {0}, {true, {1, 1}}},
    {"TileToPosition", {9, 5}, {true, {19, 11}}},
    {"TileToPosition", {V2I(10, 0)}, {false, {0, 0}}},
    {"TileToPosition3D", {0}, {true, {1, 1, 0}}},
    {"TileToPosition3D", {-1}, {false, {0, 0, 0}}},
    {"TileToPosition3D", {V2I(1, 1)}, {true, {3, 3, 0}}},
    {"BlockToPosition", {1}, {true, {12, 4}}},
    {"BlockToPosition3D", {V2I(0, 0)}, {true, {4, 4, 0}}},
    {"BlockToPosition3D", {0, 1}, {false, {0, 0, 0}}},
    {"SectionToPosition", {0, 0}, {true, {8, 4}}},
    {"SectionToPosition", {1}, {false, {0, 0}}},
    {"SectionToPosition3D", {0}, {true, {8, 4, 0}}},

    {"PositionToTileIndex", {V3(1.5, 1.5, 99)}, {true, 0}},
    {"PositionToTileIndex", {V3(1.5, 1.5, -7)}, {true, 0}},
    {"PositionToTileIndex", {V2(19.9, 11.9)}, {true, 59}},
    {"PositionToTileIndex", {V2(-0.1, 0)}, {false, -1}},
    {"PositionToTileIndex", {V2(20, 0)}, {false, -1}},
    {"PositionToTileCoord", {V2(3, 5)}, {true, {1, 2}}},
    {"PositionToTileCoord", {V3(-1, 0, 0)}, {false, {0, 0}}},
    {"PositionToBlockIndex", {V2(9, 7)}, {true, 1}},
    {"PositionToBlockIndex", {V2(17, 1)}, {false, -1}},
    {"PositionToBlockCoord", {V3(9, 7, 3)}, {true, {1, 0}}},
    {"PositionToSectionIndex", {V2(15.9, 7.9)}, {true, 0}},
    {"PositionToSectionCoord", {V2(16, 0)}, {false, {0, 0}}},

    {"GetTileRect", {1, 0}, {true, {2, 0, 2, 2}}},
    {"GetTileRect", {59}, {true, {18, 10, 2, 2}}},
    {"GetTileRect", {V2I(0, 6)}, {false, {0, 0, 0, 0}}},
    {"GetBlockRect", {1}, {true, {8, 0, 8, 8}}},
    {"GetSectionRect", {0}, {true, {0, 0, 16, 8}}},
    {"GetSectionRect", {0, 1}, {false, {0, 0, 0, 0}}},

    {"IsInsideTile", {V2(0, 0), 0}, {true}},
    {"IsInsideTile", {V2(2, 0), 0}, {false}},
    {"IsInsideTile", {V2(2, 0), 1}, {true}},
    {"IsInsideTile", {V3(1, 1, 50), 0}, {true}},
    {"IsInsideTile", {V2(1, 1), 0, 0}, {true}},
    {"IsInsideTile", {V2(3, 3), V2I(1, 1)}, {true}},
    {"IsInsideTile", {V3(3, 3, 1), 1, 1}, {true}},
    {"IsInsideTile", {V3(1, 1, 0), V2I(10, 0)}, {false}},
    {"IsInsideTile", {V2(0, 0), -1}, {false}},
    {"IsInsideBlock", {V2(8, 0), 1}, {true}},
    {"IsInsideBlock", {V2(16, 0), 1}, {false}},
    {"IsInsideSection", {V3(15, 7, 0), 0}, {true}},
    {"IsInsideSection", {V2(16, 7), V2I(0, 0)}, {false}},

    {"TileToBlockIndex", {9, 0}, {false, -1}},
    {"TileToBlockCoord", {9, 0}, {true, {2, 0}}},
    {"TileToBlockIndex", {5}, {true, 1}},
    {"TileToBlockIndex", {V2I(3, 3)}, {true, 0}},
    {"TileToBlockIndex", {0, 4}, {false, -1}},
    {"TileToBlockCoord", {-1, 0}, {false, {-1, -1}}},
    {"TileToBlockCoord", {-1}, {false, {0, 0}}},
    {"TileToBlockCoord", {V2I(10, 0)}, {false, {-1, -1}}},
    {"TileToBlockCoord", {59}, {true, {2, 1}}},
    {"TileToSectionIndex", {7, 3}, {true, 0}},
    {"TileToSectionIndex", {8, 0}, {false, -1}},
    {"TileToSectionCoord", {8, 0}, {true, {1, 0}}},
    {"TileToSectionCoord", {60}, {false, {0, 0}}},
    {"BlockToSectionIndex", {1}, {true, 0}},
    {"BlockToSectionIndex", {2}, {false, -1}},
    {"BlockToSectionCoord", {V2I(1, 0)}, {true, {0, 0}}},
    {"BlockToSectionCoord", {2, 0}, {false, {-1, -1}}},
    {"BlockToSectionCoord", {2}, {false, {0, 0}}},
    {"GetTileRangeInBlock", {1}, {true, {4, 0, 4, 4}}},
    {"GetTileRangeInBlock", {2}, {false, {0, 0, 0, 0}}},
    {"GetTileRangeInBlock", {1, 0}, {true, {4, 0, 4, 4}}},
    {"GetTileRangeInSection", {0}, {true, {0, 0, 8, 4}}},
    {"GetTileRangeInSection", {V2I(0, 1)}, {false, {0, 0, 0, 0}}},
    {"GetBlockRangeInSection", {0, 0}, {true, {0, 0, 2, 1}}},

    {"GetAdjacentTiles", {0}, {true, -1, 1, 10, -1}},
    {"GetObliqueAdjacentTiles", {0}, {true, -1, -1, 11, -1}},
    {"GetAdjacentTiles", {-1}, {false, -1, -1, -1, -1}},
    {"GetAdjacentTiles", {60}, {false, -1, -1, -1, -1}},
    {"GetAdjacentTiles", {V2I(1, 1)}, {true, 1, 12, 21, 10}},
    {"GetObliqueAdjacentTiles", {V2I(1, 1)}, {true, 0, 2, 22, 20}},
    {"GetObliqueAdjacentTiles", {V2I(10, 0)}, {false, -1, -1, -1, -1}},
    {"GetAdjacentBlocks", {0}, {true, -1, 1, -1, -1}},
    {"GetObliqueAdjacentBlocks", {V2I(1, 0)}, {true, -1, -1, -1, -1}},
    {"GetAdjacentBlocks", {2}, {false, -1, -1, -1, -1}},
    {"GetAdjacentSections", {0}, {true, -1, -1, -1, -1}},
    {"GetObliqueAdjacentSections", {V2I(0, 1)}, {false, -1, -1, -1, -1}},
}

for _, case in ipairs(cases) do
    local name, args, want = case[1], case[2], case[3]
    local got = table.pack(map[name](map, table.unpack(args)))
    local where = name .. show(args)
    assert(got.n == #want, where .. " gives " .. got.n .. " results")
    for i = 1, #want do
        assert(same(got[i], want[i]), where .. ": result " .. i .. " is " .. show(got[i]))
    end
end
