/*
 * Checks the arithmetic and cell structure of a Sandbox: derived counts and sizes, conversions
 * between index, coordinate and position, neighbours, block locks, and the state after Dispose.
 * The constructor takes the layer count, the map size in tiles, the tile size, the tiles per block
 * and the blocks per section. Cells on each level are numbered row by row from the bottom, index =
 * x + y * columns. A tile reaches the map through its block and that block's section, so a cell
 * outside the last whole block or section still has pure conversions but raises where it needs the
 * map.
 */
#include "Sandbox/Sandbox.h"
#include "EnginePrinters.h"
#include "Runtime/Exception.h"

#include <gtest/gtest.h>

#include <array>
#include <limits>
#include <memory>

namespace Orrin {
namespace {

using Engine::Rect;
using Engine::RectInt;
using Engine::Vector2;
using Engine::Vector2Int;
using Engine::Vector3;
using Four = std::array<int, 4>;

// Null becomes -1, the same value the index queries give for a missing neighbour, so pointer and
// index results can be compared with one expected array.
template <class T> int IndexOf(const T* element) {
    return element ? element->Index() : -1;
}

template <class T> Four IndicesOf(const std::array<T*, 4>& elements) {
    return {IndexOf(elements[0]), IndexOf(elements[1]), IndexOf(elements[2]), IndexOf(elements[3])};
}

struct Neighbours {
    bool ok;
    Four t;
};

// The outputs start at 7, which no expected result in the table contains, so a query that leaves
// an output unwritten fails instead of passing by chance.
template <class F> Neighbours Ask(F&& f) {
    Neighbours n{false, {7, 7, 7, 7}};
    n.ok = f(n.t[0], n.t[1], n.t[2], n.t[3]);
    return n;
}

TEST(SandboxTest, DerivedCountsAndSizesOfAnEightyOneByEightyOneMap) {
    Sandbox map(1, {81, 81}, {1, 1}, {3, 3}, {3, 3});
    EXPECT_EQ(map.LayerNum(), 1);
    EXPECT_EQ(map.TileNum(), 6561);
    EXPECT_EQ(map.TileNumInBlock(), 9);
    // 81 tiles / 3 per block gives 27 blocks along each axis, 27 * 27 = 729 in all. A section
    // spans 3 blocks of 3 tiles, which is 9 tiles, so there are 27 / 3 = 9 sections along each
    // axis.
    EXPECT_EQ(map.BlockNums(), Vector2Int(27, 27));
    EXPECT_EQ(map.BlockNum(), 729);
    EXPECT_EQ(map.TileNumsInSection(), Vector2Int(9, 9));
    EXPECT_EQ(map.TileNumInSection(), 81);
    EXPECT_EQ(map.BlockNumInSection(), 9);
    EXPECT_EQ(map.SectionNums(), Vector2Int(9, 9));
    EXPECT_EQ(map.SectionNum(), 81);
    EXPECT_TRUE(map.TileHalfSize().Equals({0.5f, 0.5f}));
    EXPECT_TRUE(map.BlockSize().Equals({3, 3}));
    EXPECT_TRUE(map.BlockHalfSize().Equals({1.5f, 1.5f}));
    EXPECT_TRUE(map.SectionSize().Equals({9, 9}));
    EXPECT_TRUE(map.SectionHalfSize().Equals({4.5f, 4.5f}));
    EXPECT_EQ(map.Tiles()->size(), 6561u);
    EXPECT_EQ(map.Blocks()->size(), 729u);
    EXPECT_EQ(map.Sections()->size(), 81u);
    EXPECT_EQ(map.TileGraph()->UnitNums(), Vector2Int(81, 81));
    EXPECT_EQ(map.BlockGraph()->UnitNums(), Vector2Int(27, 27));
    EXPECT_TRUE(map.SectionGraph()->UnitSize().Equals({9, 9}));
}

// The map of ten by six tiles of size 2, blocks of 4 by 4 tiles, sections of 2 by 1 blocks: columns 8
// and 9 lie beyond the last whole block, rows 4 and 5 beyond the last whole block and section.
class TenBySixMapTest : public testing::Test {
protected:
    Sandbox map{1, {10, 6}, {2, 2}, {4, 4}, {2, 1}};
};

TEST_F(TenBySixMapTest, Dimensions) {
    EXPECT_EQ(map.TileNum(), 60);
    // Integer division drops the rest: 10 / 4 = 2 block columns and 6 / 4 = 1 block row. Sections
    // follow from the blocks, not the tiles: 2 / 2 = 1 and 1 / 1 = 1.
    EXPECT_EQ(map.BlockNums(), Vector2Int(2, 1));
    EXPECT_EQ(map.BlockNum(), 2);
    EXPECT_EQ(map.TileNumsInSection(), Vector2Int(8, 4));
    EXPECT_EQ(map.SectionNums(), Vector2Int(1, 1));
    // Four tiles of size 2 along each axis make a block 8 wide and 8 high.
    EXPECT_TRUE(map.BlockSize().Equals({8, 8}));
    EXPECT_TRUE(map.TileHalfSize().Equals({1, 1}));
}

TEST_F(TenBySixMapTest, Conversions) {
    // Both outputs start at 7 so that a failing call is seen to overwrite them.
    Vector2Int coord{7, 7};
    int index = 7;
    // Column 9 / 4 = 2 is past the last block column, so there is no index to give. The coordinate
    // form below checks only that the tile is on the map and still answers (2, 0), which names no
    // existing block.
    EXPECT_FALSE(map.TileToBlockIndex(9, 0, index));
    EXPECT_EQ(index, -1);
    EXPECT_TRUE(map.TileToBlockCoord(9, 0, coord));
    EXPECT_EQ(coord, Vector2Int(2, 0));
    // The value left by a failure depends on the input: a bad index leaves (0, 0), a bad
    // coordinate leaves (-1, -1). As (0, 0) is also a real cell, the return value has to be
    // tested.
    EXPECT_FALSE(map.TileIndexToCoord(-1, coord));
    EXPECT_EQ(coord, Vector2Int(0, 0));
    // 59 = 9 + 5 * 10, the last tile of the map.
    EXPECT_TRUE(map.TileIndexToCoord(59, coord));
    EXPECT_EQ(coord, Vector2Int(9, 5));
    EXPECT_FALSE(map.TileCoordToIndex(10, 0, index));
    EXPECT_EQ(index, -1);
    // Integer division rounds toward zero, so -1 / 4 is 0 and the tile would land in block column
    // 0 if the coordinate were not checked first.
    EXPECT_FALSE(map.TileToBlockCoord(-1, 0, coord));
    EXPECT_EQ(coord, Vector2Int(-1, -1));
    EXPECT_FALSE(map.TileToBlockCoord(Vector2Int{-1, 0}, coord));
    EXPECT_EQ(coord, Vector2Int(-1, -1));
    EXPECT_FALSE(map.TileToBlockCoord(-1, coord));
    EXPECT_EQ(coord, Vector2Int(0, 0));

    Vector2 position;
    // The position is the centre of the tile: (0 + 0.5) * 2 = 1 on both axes.
    EXPECT_TRUE(map.TileToPosition(0, position));
    EXPECT_TRUE(position.Equals({1, 1}));
    Vector3 position3;
    EXPECT_TRUE(map.TileToPosition3D(0, position3));
    EXPECT_TRUE(position3.Equals({1, 1, 0}));
    Rect rect;
    EXPECT_TRUE(map.GetTileRect(1, 0, rect));
    EXPECT_EQ(rect, Rect(2, 0, 2, 2));
    RectInt range;
    // Block 1 starts at tile column 1 * 4 = 4. Ranges are given as x, y, width and height in cells
    // of the lower level.
    EXPECT_TRUE(map.GetTileRangeInBlock(1, range));
    EXPECT_EQ(range, RectInt(4, 0, 4, 4));
    // There are just blocks 0 and 1; a failure clears the range left by the call before it.
    EXPECT_FALSE(map.GetTileRangeInBlock(2, range));
    EXPECT_EQ(range, RectInt(0, 0, 0, 0));
    EXPECT_TRUE(map.GetTileRangeInSection(0, range));
    EXPECT_EQ(range, RectInt(0, 0, 8, 4));
    EXPECT_TRUE(map.GetBlockRangeInSection(Vector2Int{0, 0}, range));
    EXPECT_EQ(range, RectInt(0, 0, 2, 1));

    // The depth of a 3D position has no influence on the tile found.
    for (float z : {-1000.0f, 0.0f, 500.0f}) {
        EXPECT_TRUE(map.PositionToTileIndex(Vector3{1.5f, 0.5f, z}, index));
        EXPECT_EQ(index, 0);
    }
    // The lower edge belongs to a tile and the upper edge does not, so x = 2 falls in tile 1 and
    // not in tile 0.
    EXPECT_TRUE(map.IsInsideTile(Vector2{0, 0}, 0));
    EXPECT_FALSE(map.IsInsideTile(Vector2{2, 0}, 0));
    EXPECT_TRUE(map.IsInsideTile(Vector2{2, 0}, 1));
    EXPECT_TRUE(map.TileToSectionIndex(7, 3, index));
    EXPECT_EQ(index, 0);
    // Row 4 gives block row 4 / 4 = 1 and section row 1 / 1 = 1, but the map has one section row.
    // The index form fails, while the coordinate form below gives (0, 1).
    EXPECT_FALSE(map.TileToSectionIndex(0, 4, index));
    EXPECT_TRUE(map.TileToSectionCoord(Vector2Int{0, 4}, coord));
    EXPECT_EQ(coord, Vector2Int(0, 1));
    EXPECT_TRUE(map.BlockToSectionIndex(1, index));
    EXPECT_EQ(index, 0);
}

TEST_F(TenBySixMapTest, Neighbours) {
    // Tile 0 sits in the lower left corner: its right neighbour is 1 and its upper one 0 + 10 =
    // 10, and of the oblique ones only the upper right exists, 1 + 10 = 11. The results are taken
    // while the table is built and compared in the loop after it.
    const struct {
        const char* what;
        Neighbours got;
        bool ok;
        Four t;
    } cases[] = {
        {"tiles of 0",
         Ask([&](int& a, int& b, int& c, int& d) { return map.GetAdjacentTiles(0, a, b, c, d); }),
         true,
         {-1, 1, 10, -1}},
        {"oblique tiles of 0",
         Ask([&](int& a, int& b, int& c, int& d) { return map.GetObliqueAdjacentTiles(0, a, b, c, d); }),
         true,
         {-1, -1, 11, -1}},
        {"tiles of -1",
         Ask([&](int& a, int& b, int& c, int& d) { return map.GetAdjacentTiles(-1, a, b, c, d); }),
         false,
         {-1, -1, -1, -1}},
        {"tiles of 60",
         Ask([&](int& a, int& b, int& c, int& d) { return map.GetAdjacentTiles(60, a, b, c, d); }),
         false,
         {-1, -1, -1, -1}},
        {"blocks of 0",
         Ask([&](int& a, int& b, int& c, int& d) { return map.GetAdjacentBlocks(0, a, b, c, d); }),
         true,
         {-1, 1, -1, -1}},
        {"sections of (0, 0)",
         Ask([&](int& a, int& b, int& c, int& d) {
             // The map has a single section, so all four answers are -1 and the call still returns
             // true: the result tells whether the cell asked about exists, not whether it has
             // neighbours.
             return map.GetAdjacentSections({0, 0}, a, b, c, d);
         }),
         true,
         {-1, -1, -1, -1}},
        {"no tile",
         Ask([&](int& a, int& b, int& c, int& d) {
             // The cast names the tile pointer overload. A null tile is answered like an index off
             // the map, with false and four times -1.
             return map.GetAdjacentTiles(static_cast<const SandboxTile*>(nullptr), a, b, c, d);
         }),
         false,
         {-1, -1, -1, -1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(c.got.ok, c.ok);
        EXPECT_EQ(c.got.t, c.t);
    }
}

// Tiles and blocks that no whole block or section holds have no way to the map.
TEST_F(TenBySixMapTest, ElementsBeyondTheWholeBlocksAndSectionsRaise) {
    int t0, t1, t2, t3;
    // Tile 9 is column 9 of row 0, and 9 / 4 = 2 is past the two block columns. The tile itself
    // exists, it just has no owner.
    SandboxTile* beyondBlock = map.GetTile(9);
    ASSERT_NE(beyondBlock, nullptr);
    EXPECT_EQ(beyondBlock->Owner(), nullptr);
    EXPECT_THROW(beyondBlock->Sandbox(), Runtime::Exception);
    EXPECT_THROW(beyondBlock->Rect(), Runtime::Exception);
    EXPECT_THROW(beyondBlock->GetAdjacents(), Runtime::Exception);
    // The index is valid, so this raises instead of returning false. The tile (0, 5) below is in
    // the same position through its row, as 5 / 4 = 1 is past the only block row.
    EXPECT_THROW(map.GetAdjacentTiles(9, t0, t1, t2, t3), Runtime::Exception);
    EXPECT_THROW(map.GetObliqueAdjacentTiles(Vector2Int{0, 5}, t0, t1, t2, t3), Runtime::Exception);
    // EXPECT_THROW looks at the type alone, so the call is repeated to read the message. That it
    // raises at all is already checked above.
    try {
        map.GetAdjacentTiles(9, t0, t1, t2, t3);
    } catch (const Runtime::Exception& e) {
        EXPECT_EQ(e.Message(), "Tile 9 lies beyond the last whole block of the world map");
    }
    // The pure conversions still answer for such a tile.
    Vector2 centre;
    EXPECT_TRUE(map.TileToPosition(9, centre));
    // Column 9 has its centre at (9 + 0.5) * 2 = 19, worked out without a block.
    EXPECT_TRUE(centre.Equals({19, 1}));
}

TEST(SandboxTest, ABlockBeyondTheLastWholeSectionStaysLocked) {
    // Three blocks in a row, sections of two blocks: block 2 has no section.
    Sandbox map(1, {9, 3}, {1, 1}, {3, 3}, {2, 1});
    // 9 / 3 = 3 blocks in a row and 3 / 2 = 1 whole section, which holds blocks 0 and 1.
    ASSERT_EQ(map.BlockNum(), 3);
    ASSERT_EQ(map.SectionNum(), 1);
    SandboxBlock* orphan = map.GetBlock(2);
    EXPECT_EQ(orphan->Owner(), nullptr);
    // Unlocking has to be reported to the map, which this block cannot reach. The raise must leave
    // both the lock and the border as they were.
    EXPECT_THROW(map.SetBlockLocked(2, false), Runtime::Exception);
    EXPECT_TRUE(orphan->IsLocked());
    EXPECT_FALSE(map.BorderRenderer()->IsDirty());
    // The block is already locked, so nothing changes, the map is not needed and the call does not
    // raise.
    map.SetBlockLocked(2, true);
    int t0, t1, t2, t3;
    EXPECT_THROW(map.GetAdjacentBlocks(2, t0, t1, t2, t3), Runtime::Exception);
    // Its tiles have a block but no way on to the map.
    EXPECT_EQ(map.GetTile(6)->Owner(), orphan);
    // The tile gets as far as block 2 and stops there, as that block has no section to lead on to
    // the map.
    EXPECT_THROW(map.GetTile(6)->Center(), Runtime::Exception);
    // The block next to it sees it as a neighbour.
    EXPECT_TRUE(map.GetAdjacentBlocks(1, t0, t1, t2, t3));
    // Block 1 lies in the section, so its own query works. Its right neighbour 2 is reported
    // although that block has no section.
    EXPECT_EQ((Four{t0, t1, t2, t3}), (Four{-1, 2, -1, 0}));
}

// Block 1 covers columns 3 to 5 and rows 0 to 2 of a map six tiles wide, so its rows start at 3, 3
// + 6 = 9 and 9 + 6 = 15.
TEST(SandboxTest, BlocksCollectTheirTilesBottomRowFirst) {
    Sandbox map(1, {6, 3}, {1, 1}, {3, 3}, {2, 1});
    const SandboxBlock* block = map.GetBlock(1);
    std::vector<int> tiles;
    for (const SandboxTile* tile : block->Tiles()) {
        tiles.push_back(tile->Index());
        EXPECT_EQ(tile->Owner(), block);
    }
    EXPECT_EQ(tiles, (std::vector<int>{3, 4, 5, 9, 10, 11, 15, 16, 17}));
    EXPECT_EQ(block->Owner(), map.GetSection(0));
    EXPECT_EQ(map.GetSection(0)->Blocks().size(), 2u);
    EXPECT_EQ(map.GetSection(0)->Blocks()[1], block);
    EXPECT_EQ(&map.GetTile(17)->Sandbox(), &map);
    EXPECT_EQ(block->TileRange(), RectInt(3, 0, 3, 3));
    EXPECT_EQ(map.GetSection(0)->BlockRange(), RectInt(0, 0, 2, 1));
    // Two blocks of three tiles make the section's range six tiles wide.
    EXPECT_EQ(map.GetSection(0)->TileRange(), RectInt(0, 0, 6, 3));
}

TEST(SandboxTest, ElementLookups) {
    Sandbox map(1, {6, 3}, {1, 1}, {3, 3}, {2, 1});
    // 5 + 2 * 6 = 17, the last tile; 18 is the first index past the end.
    EXPECT_EQ(IndexOf(map.GetTile(Vector2Int{5, 2})), 17);
    EXPECT_EQ(map.GetTile(18), nullptr);
    // Each axis has to be checked by itself: 6 + 0 * 6 = 6 is a valid index, but it belongs to
    // tile (0, 1).
    EXPECT_EQ(map.GetTile(Vector2Int{6, 0}), nullptr);
    EXPECT_EQ(map.GetBlock(-1), nullptr);
    EXPECT_EQ(IndexOf(map.GetBlock(Vector2Int{1, 0})), 1);
    EXPECT_EQ(map.GetSection(1), nullptr);
    const Sandbox& view = map;
    // The lookup through a const map must give the very same tile, not a copy.
    EXPECT_EQ(view.GetTile(3), map.GetTile(3));
}

TEST(SandboxTest, TileZeroNeighboursAtTheCorner) {
    // The upper neighbour of tile 0 has index w and the upper right one w + 1, so several widths
    // show that the row length is really used. Blocks and sections of one cell leave no tile
    // without an owner.
    for (int w : {2, 5, 9}) {
        SCOPED_TRACE(w);
        Sandbox map(1, {w, 3}, {1, 1}, {1, 1}, {1, 1});
        int t0, t1, t2, t3;
        EXPECT_TRUE(map.GetAdjacentTiles(0, t0, t1, t2, t3));
        EXPECT_EQ((Four{t0, t1, t2, t3}), (Four{-1, 1, w, -1}));
        EXPECT_TRUE(map.GetObliqueAdjacentTiles(0, t0, t1, t2, t3));
        EXPECT_EQ((Four{t0, t1, t2, t3}), (Four{-1, -1, w + 1, -1}));
        EXPECT_EQ(IndicesOf(map.GetTile(0)->GetAdjacents()), (Four{-1, 1, w, -1}));
        EXPECT_EQ(IndicesOf(map.GetTile(0)->GetObliqueAdjacents()), (Four{-1, -1, w + 1, -1}));
    }
    // A single tile is every corner at once and has no neighbour on any side.
    Sandbox single(1, {1, 1}, {1, 1}, {1, 1}, {1, 1});
    int t0, t1, t2, t3;
    EXPECT_TRUE(single.GetAdjacentTiles(0, t0, t1, t2, t3));
    EXPECT_EQ((Four{t0, t1, t2, t3}), (Four{-1, -1, -1, -1}));
    EXPECT_TRUE(single.GetObliqueAdjacentTiles(single.GetTile(0), t0, t1, t2, t3));
    EXPECT_EQ((Four{t0, t1, t2, t3}), (Four{-1, -1, -1, -1}));
}

// Every element's neighbours, by every form, against coordinate arithmetic over whole maps.
TEST(SandboxTest, NeighboursAtEdgesAndCornersOfEveryLevel) {
    // The divisions leave no rest: 12 by 8 tiles, 6 by 4 blocks and 3 by 2 sections. Every cell
    // therefore reaches the map and no query here may raise.
    Sandbox map(1, {12, 8}, {1, 1}, {2, 2}, {2, 2});
    // Steps from the cell by each offset and turns the result into an index, or -1 if it left the
    // grid. For tile (0, 0) and the edge offsets this gives -1, 1, 12, -1.
    auto expected = [](Vector2Int c, Vector2Int nums, const std::array<Vector2Int, 4>& offsets) {
        Four t{};
        for (int s = 0; s < 4; ++s) {
            const Vector2Int n = c + offsets[s];
            // Without the grid check, stepping right from tile (11, 0) would give 12, the index of
            // (0, 1) at the other side of the map.
            t[s] = SandboxHelper::IsInsideGrid(n.x, n.y, nums) ? n.x + n.y * nums.x : -1;
        }
        return t;
    };
    // This is the slot order of the neighbour queries: below, right, above, left. The oblique ones
    // go lower left, lower right, upper right, upper left.
    const std::array<Vector2Int, 4> edge{{{0, -1}, {1, 0}, {0, 1}, {-1, 0}}};
    const std::array<Vector2Int, 4> oblique{{{-1, -1}, {1, -1}, {1, 1}, {-1, 1}}};
    int t0, t1, t2, t3;
    // The three loops mix the query forms on purpose, taking a coordinate, a pointer, an index or
    // the element itself, since all must agree with the same arithmetic.
    for (const SandboxTile& tile : *map.Tiles()) {
        const Vector2Int c = tile.Coord();
        ASSERT_TRUE(map.GetAdjacentTiles(c, t0, t1, t2, t3));
        EXPECT_EQ((Four{t0, t1, t2, t3}), expected(c, map.TileNums(), edge));
        ASSERT_TRUE(map.GetObliqueAdjacentTiles(&tile, t0, t1, t2, t3));
        EXPECT_EQ((Four{t0, t1, t2, t3}), expected(c, map.TileNums(), oblique));
    }
    for (const SandboxBlock& block : *map.Blocks()) {
        const Vector2Int c = block.Coord();
        ASSERT_TRUE(map.GetAdjacentBlocks(block.Index(), t0, t1, t2, t3));
        EXPECT_EQ((Four{t0, t1, t2, t3}), expected(c, map.BlockNums(), edge));
        EXPECT_EQ(IndicesOf(block.GetObliqueAdjacents()), expected(c, map.BlockNums(), oblique));
    }
    for (const SandboxSection& section : *map.Sections()) {
        const Vector2Int c = section.Coord();
        ASSERT_TRUE(map.GetObliqueAdjacentSections(c, t0, t1, t2, t3));
        EXPECT_EQ((Four{t0, t1, t2, t3}), expected(c, map.SectionNums(), oblique));
        EXPECT_EQ(IndicesOf(section.GetAdjacents()), expected(c, map.SectionNums(), edge));
    }
}

// Every conversion of every level against its inverse, and every element member against the map.
TEST(SandboxTest, ConversionsAgreeWithTheirInversesOverAWholeMap) {
    // Tiles, blocks and counts differ between the axes where they can, so mixing up x and y would
    // show. The map has 4 by 4 blocks of size 4.5 by 1 and 2 by 2 sections, with no cell left
    // over.
    Sandbox map(2, {12, 8}, {1.5f, 0.5f}, {3, 2}, {2, 2});
    for (const SandboxTile& tile : *map.Tiles()) {
        SCOPED_TRACE(tile.Index());
        Vector2Int coord;
        ASSERT_TRUE(map.TileIndexToCoord(tile.Index(), coord));
        EXPECT_EQ(coord, tile.Coord());
        int index = -1;
        ASSERT_TRUE(map.TileCoordToIndex(coord.x, coord.y, index));
        EXPECT_EQ(index, tile.Index());
        Vector2 centre;
        ASSERT_TRUE(map.TileToPosition(coord, centre));
        EXPECT_TRUE(centre.Equals(tile.Center()));
        // Going from the centre back to the index avoids tile edges, where rounding could tip a
        // position into the next tile.
        ASSERT_TRUE(map.PositionToTileIndex(centre, index));
        EXPECT_EQ(index, tile.Index());
        Vector2Int back;
        ASSERT_TRUE(map.PositionToTileCoord(tile.Center3D(), back));
        EXPECT_EQ(back, coord);
        EXPECT_TRUE(tile.IsInside(centre));
        // The lower left corner is the one corner that belongs to the tile itself; the depth of 3
        // must not matter.
        EXPECT_TRUE(map.IsInsideTile(Vector3{tile.Rect().x, tile.Rect().y, 3}, coord));

        // The tile's block holds the tile, and its range covers the coordinate.
        int blockIndex = -1;
        // Tile 41, for example, is (5, 3), as 5 + 3 * 12 = 41. Its block is (5 / 3, 3 / 2) = (1,
        // 1), index 1 + 1 * 4 = 5.
        ASSERT_TRUE(map.TileToBlockIndex(tile.Index(), blockIndex));
        EXPECT_EQ(blockIndex, tile.Owner()->Index());
        RectInt range;
        ASSERT_TRUE(map.GetTileRangeInBlock(blockIndex, range));
        // The range includes its start and excludes start plus width, so neighbouring blocks never
        // claim the same tile.
        EXPECT_TRUE(range.x <= coord.x && coord.x < range.x + range.width);
        EXPECT_TRUE(range.y <= coord.y && coord.y < range.y + range.height);
        EXPECT_TRUE(tile.Owner()->IsInside(centre));
        int sectionIndex = -1;
        // The section worked out from the coordinate must be the one reached through the owners.
        // Tile (5, 3) is in block (1, 1) and so in section (1 / 2, 1 / 2) = (0, 0).
        ASSERT_TRUE(map.TileToSectionIndex(coord, sectionIndex));
        EXPECT_EQ(sectionIndex, tile.Owner()->Owner()->Index());
        EXPECT_TRUE(tile.Owner()->Owner()->IsInside(Vector3{centre.x, centre.y, -1}));
    }
    for (const SandboxBlock& block : *map.Blocks()) {
        SCOPED_TRACE(block.Index());
        int index = -1;
        // The same round trips on the block level, from centre and from coordinate, and then the
        // owner against the arithmetic.
        ASSERT_TRUE(map.PositionToBlockIndex(block.Center(), index));
        EXPECT_EQ(index, block.Index());
        ASSERT_TRUE(map.BlockCoordToIndex(block.Coord(), index));
        EXPECT_EQ(index, block.Index());
        Vector2Int sectionCoord;
        ASSERT_TRUE(map.BlockToSectionCoord(block.Coord(), sectionCoord));
        EXPECT_EQ(sectionCoord, block.Owner()->Coord());
        Rect rect;
        ASSERT_TRUE(map.GetBlockRect(block.Coord().x, block.Coord().y, rect));
        EXPECT_EQ(rect, block.Rect());
        EXPECT_TRUE(block.Rect().get_size().Equals(map.BlockSize()));
    }
    for (const SandboxSection& section : *map.Sections()) {
        Vector3 centre;
        // Sections are checked from index to centre and from the centre back to the coordinate.
        ASSERT_TRUE(map.SectionToPosition3D(section.Index(), centre));
        EXPECT_TRUE(centre.Equals(section.Center3D()));
        Vector2Int coord;
        ASSERT_TRUE(map.PositionToSectionCoord(centre, coord));
        EXPECT_EQ(coord, section.Coord());
        EXPECT_TRUE(section.Rect().get_size().Equals(map.SectionSize()));
    }
}

TEST(SandboxTest, TileBoundariesBelongToTheRightOrUpperTile) {
    Sandbox map(1, {6, 3}, {1, 1}, {3, 3}, {2, 1});
    EXPECT_FALSE(map.IsInsideTile(Vector2{1.0f, 0.5f}, 0));
    EXPECT_TRUE(map.IsInsideTile(Vector2{1.0f, 0.5f}, 1));
    int index = -1;
    EXPECT_TRUE(map.PositionToTileIndex(Vector2{1.0f, 0.5f}, index));
    EXPECT_EQ(index, 1);
    // Tile column 3 is the first of block 1, since 3 / 3 = 1, so the rule for edges holds for
    // blocks too.
    EXPECT_TRUE(map.TileToBlockIndex(3, 1, index));
    EXPECT_EQ(index, 1);
    // The right edge of the map has no tile to its right and belongs to none, so the lookup fails
    // and sets -1.
    EXPECT_FALSE(map.PositionToTileIndex(Vector2{6.0f, 0.5f}, index));
    EXPECT_EQ(index, -1);
}

TEST(SandboxTest, ZeroDivisorsGiveNoBlocksOrSections) {
    // A zero divisor gives a count of zero instead of a division by zero. Blocks come to (0, 4 /
    // 2) = (0, 2), none in all, and sections to (0, 0).
    Sandbox map(0, {4, 4}, {1, 1}, {0, 2}, {1, 0});
    EXPECT_EQ(map.BlockNums(), Vector2Int(0, 2));
    EXPECT_EQ(map.BlockNum(), 0);
    EXPECT_EQ(map.SectionNums(), Vector2Int(0, 0));
    EXPECT_EQ(map.SectionNum(), 0);
    EXPECT_EQ(map.TileNum(), 16);
    EXPECT_EQ(map.GetTile(0)->Owner(), nullptr);
    // Block 0 does not exist here, so the call is ignored, and Update must cope with a map that
    // has neither layers nor blocks.
    map.SetBlockLocked(0, false);
    map.Update();

    // A map of no tiles is allowed, unlike one with a negative size.
    Sandbox empty(1, {0, 0}, {1, 1}, {1, 1}, {1, 1});
    EXPECT_EQ(empty.TileNum(), 0);
    EXPECT_EQ(empty.GetTile(0), nullptr);
}

TEST(SandboxTest, BadDimensionsRaise) {
    const int big = std::numeric_limits<int>::max();
    // Three rows overflow an int: 65536 * 65536 is 2 to the power 32, and the largest int times 2
    // is too big as well, once as tiles per section and once as tiles per block.
    const struct {
        const char* what;
        int layers;
        Vector2Int tiles, perBlock, perSection;
    } cases[] = {
        {"negative layers", -1, {4, 4}, {2, 2}, {1, 1}},
        {"layers past the depth band", 100000, {4, 4}, {2, 2}, {1, 1}},
        {"negative tiles", 1, {-4, 4}, {2, 2}, {1, 1}},
        {"negative tiles per block", 1, {4, 4}, {2, -2}, {1, 1}},
        {"negative blocks per section", 1, {4, 4}, {2, 2}, {-1, 1}},
        {"tile count overflow", 1, {65536, 65536}, {2, 2}, {1, 1}},
        {"tiles per section overflow", 1, {4, 4}, {big, 1}, {2, 1}},
        {"tiles per block overflow", 1, {4, 4}, {big, 2}, {1, 1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_THROW(Sandbox(c.layers, c.tiles, {1, 1}, c.perBlock, c.perSection), Runtime::Exception);
    }
}

TEST(SandboxTest, EveryBlockStartsLockedAndOnlyChangesMarkTheBorder) {
    Sandbox map(1, {6, 3}, {1, 1}, {3, 3}, {2, 1});
    for (const SandboxBlock& block : *map.Blocks())
        EXPECT_TRUE(block.IsLocked());
    EXPECT_FALSE(map.BorderRenderer()->IsDirty());
    // Setting a lock to the value it already has is no change, whether it goes through the map or
    // the block, so the border stays clean.
    map.SetBlockLocked(0, true);
    map.GetBlock(1)->SetIsLocked(true);
    EXPECT_FALSE(map.BorderRenderer()->IsDirty());
    // The map has 2 by 1 blocks, so (2, 0) and (0, 1) are off the grid. Such calls and a null
    // block are ignored without a raise.
    map.SetBlockLocked(Vector2Int{2, 0}, false);
    map.SetBlockLocked(0, 1, false);
    map.SetBlockLocked(static_cast<SandboxBlock*>(nullptr), false);
    EXPECT_FALSE(map.BorderRenderer()->IsDirty());

    map.SetBlockLocked(1, 0, false);
    EXPECT_FALSE(map.GetBlock(1)->IsLocked());
    EXPECT_TRUE(map.BorderRenderer()->IsDirty());
    // Update consumes the mark, so the border is clean until the next change.
    map.Update();
    EXPECT_FALSE(map.BorderRenderer()->IsDirty());
    // The notification does not check the block index: even -5 marks the border.
    map.NotifyBlockLockedChanged(-5, true);
    EXPECT_TRUE(map.BorderRenderer()->IsDirty());
}

TEST(SandboxTest, AfterDisposeTheSizesAnswerAndTheCellsRaise) {
    Sandbox map(1, {6, 3}, {1, 1}, {3, 3}, {2, 1});
    // Both pointers are used after Dispose, so the cells must stay in memory until the map itself
    // is destroyed, although the map no longer hands them out.
    SandboxBlock* block = map.GetBlock(0);
    const SandboxTile* tile = map.GetTile(4);
    map.Dispose();
    EXPECT_TRUE(map.IsDisposed());
    EXPECT_EQ(map.Tiles(), nullptr);
    EXPECT_EQ(map.Blocks(), nullptr);
    EXPECT_EQ(map.Sections(), nullptr);
    EXPECT_EQ(map.TileGraph(), nullptr);
    EXPECT_EQ(map.BlockGraph(), nullptr);
    EXPECT_EQ(map.SectionGraph(), nullptr);
    EXPECT_EQ(map.BorderRenderer(), nullptr);
    EXPECT_EQ(map.TileNum(), 18);
    Vector2 centre;
    // Tile 7 is (1, 1) with its centre at 1.5, worked out from the sizes, which survive Dispose.
    EXPECT_TRUE(map.TileToPosition(7, centre));
    EXPECT_TRUE(centre.Equals({1.5f, 1.5f}));
    // Update and a second Dispose must both pass quietly on a disposed map.
    map.Update();
    map.Dispose();

    int t0, t1, t2, t3;
    EXPECT_THROW(map.GetTile(0), Runtime::Exception);
    EXPECT_THROW(map.GetAdjacentTiles(0, t0, t1, t2, t3), Runtime::Exception);
    EXPECT_THROW(map.GetObliqueAdjacentSections(Vector2Int{0, 0}, t0, t1, t2, t3), Runtime::Exception);
    EXPECT_THROW(map.SetBlockLocked(1, false), Runtime::Exception);
    // Block (0, 0) is already locked, yet this raises: on a disposed map the change is refused
    // before the old and new values are compared.
    EXPECT_THROW(map.SetBlockLocked(0, 0, true), Runtime::Exception);
    EXPECT_THROW(map.NotifyBlockLockedChanged(0, false), Runtime::Exception);
    EXPECT_THROW(block->SetIsLocked(false), Runtime::Exception);
    // The failed call must not have changed the lock.
    EXPECT_TRUE(block->IsLocked());
    EXPECT_THROW(tile->GetAdjacents(), Runtime::Exception);
    EXPECT_THROW(tile->GraphUnit(), Runtime::Exception);
    try {
        map.GetBlock(0);
    } catch (const Runtime::Exception& e) {
        EXPECT_EQ(e.Message(), "Sandbox is disposed");
        EXPECT_EQ(e.Kind(), Runtime::ExceptionKind::ObjectDisposed);
    }

    // Cells off the grid answer as before, without raising.
    EXPECT_EQ(map.GetTile(-1), nullptr);
    // Tile 18 is one past the end. The grid check comes before the check for disposal, so a bad
    // cell gets its usual answer.
    EXPECT_FALSE(map.GetAdjacentTiles(18, t0, t1, t2, t3));
    EXPECT_EQ((Four{t0, t1, t2, t3}), (Four{-1, -1, -1, -1}));
    EXPECT_NO_THROW(map.SetBlockLocked(-1, false));
    EXPECT_NO_THROW(map.SetBlockLocked(Vector2Int{2, 0}, false));
}

} // namespace
} // namespace Orrin
