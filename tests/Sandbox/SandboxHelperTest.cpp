/*
 * Pins down the grid arithmetic of SandboxHelper: conversions between cell index, cell coordinate
 * and position, cell rectangles, and the step between a child grid and its parent grid. Cells are
 * numbered row by row, so index = y * nums.x + x. Much of the checking concerns failures, because
 * overloads of one operation leave different values in their outputs when they return false.
 * Outputs are often preset to a value such as 9, so that one left unwritten is noticed. The last
 * test runs the conversions against each other over a whole grid.
 */
#include "Sandbox/Foundation/SandboxHelper.h"
#include "EnginePrinters.h"

#include <gtest/gtest.h>

#include <limits>

namespace Orrin {
namespace {

using Engine::Rect;
using Engine::RectInt;
using Engine::Vector2;
using Engine::Vector2Int;
using Engine::Vector3;

// One input with the results of both overloads. They agree on success and differ on failure: the
// Vector2Int form gives (0, 0), while the two-int form keeps the computed cell for an index past
// the end and gives -1, -1 for a negative index or an unusable grid.
struct IndexCase {
    int index;
    Vector2Int nums;
    bool ok;
    Vector2Int coord; // the Vector2Int form
    int x, y;         // the two-int form
};

// In a 3x2 grid index 4 is column 4 % 3 = 1, row 4 / 3 = 1. Index 7 is past the end: the two-int
// form still reports column 1, row 2, and the caller has to go by the return value.
TEST(SandboxHelperTest, IndexToCoordWritesEachFormsFailureValues) {
    const IndexCase cases[] = {
        {4, {3, 2}, true, {1, 1}, 1, 1},    {0, {3, 2}, true, {0, 0}, 0, 0},
        {5, {3, 2}, true, {2, 1}, 2, 1},    {6, {3, 2}, false, {0, 0}, 0, 2},
        {7, {3, 2}, false, {0, 0}, 1, 2},   {-1, {3, 2}, false, {0, 0}, -1, -1},
        {0, {0, 2}, false, {0, 0}, -1, -1}, {0, {3, -1}, false, {0, 0}, -1, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "index " << c.index << " in " << testing::PrintToString(c.nums));
        Vector2Int coord{9, 9};
        EXPECT_EQ(SandboxHelper::IndexToCoord(c.index, c.nums, coord), c.ok);
        EXPECT_EQ(coord, c.coord);
        int x = 9, y = 9;
        EXPECT_EQ(SandboxHelper::IndexToCoord(c.index, c.nums, x, y), c.ok);
        EXPECT_EQ(x, c.x);
        EXPECT_EQ(y, c.y);
    }
}

// The expected index also tells the expected result: -1 means failure. Column 3 of a 3-wide grid
// must fail rather than run on into the next row, where 0 * 3 + 3 would name a valid cell.
TEST(SandboxHelperTest, CoordToIndexFailsOffTheGridWithMinusOne) {
    const struct {
        Vector2Int coord;
        Vector2Int nums;
        int index;
    } cases[] = {
        {{1, 1}, {3, 2}, 4},  {{2, 1}, {3, 2}, 5},   {{3, 0}, {3, 2}, -1},
        {{0, 2}, {3, 2}, -1}, {{-1, 0}, {3, 2}, -1}, {{0, 0}, {0, 0}, -1},
    };
    for (const auto& c : cases) {
        int index = 9;
        EXPECT_EQ(SandboxHelper::CoordToIndex(c.coord, c.nums, index), c.index >= 0);
        EXPECT_EQ(index, c.index);
        index = 9;
        EXPECT_EQ(SandboxHelper::CoordToIndex(c.coord.x, c.coord.y, c.nums, index), c.index >= 0);
        EXPECT_EQ(index, c.index);
    }
}

// The position is divided by the cell size and rounded down before the grid test. With 2x2 cells,
// (1.99, 3.99) gives cell (0, 1) and index 1 * 3 + 0 = 3. An x of -0.5 gives -1, where rounding
// toward zero would give 0 and wrongly accept it. On failure the two-int form keeps the off-grid
// cell, the Vector2Int form gives (0, 0) and the index form -1.
TEST(SandboxHelperTest, PositionToCoordTakesTheFloorAndTestsAfterwards) {
    const Vector2Int nums{3, 2};
    const Vector2 size{2, 2};
    const struct {
        Vector2 position;
        bool ok;
        int x, y;
        Vector2Int coord;
        int index;
    } cases[] = {
        {{2, 0}, true, 1, 0, {1, 0}, 1},        {{1.99f, 3.99f}, true, 0, 1, {0, 1}, 3},
        {{0, 0}, true, 0, 0, {0, 0}, 0},        {{6, 0}, false, 3, 0, {0, 0}, -1},
        {{-0.5f, 1}, false, -1, 0, {0, 0}, -1}, {{5.99f, 4}, false, 2, 2, {0, 0}, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.position));
        int x = 9, y = 9;
        EXPECT_EQ(SandboxHelper::PositionToCoord(c.position, nums, size, x, y), c.ok);
        EXPECT_EQ(x, c.x);
        EXPECT_EQ(y, c.y);
        Vector2Int coord{9, 9};
        EXPECT_EQ(SandboxHelper::PositionToCoord(c.position, nums, size, coord), c.ok);
        EXPECT_EQ(coord, c.coord);
        int index = 9;
        EXPECT_EQ(SandboxHelper::PositionToIndex(c.position, nums, size, index), c.ok);
        EXPECT_EQ(index, c.index);
    }
}

// C++ leaves the conversion of NaN, or of a float beyond the int range, to int undefined, so these
// positions must be turned down without relying on such a cast. The values left in x and y are not
// checked; the index must be -1.
TEST(SandboxHelperTest, NonFiniteAndHugePositionsLandOffTheGrid) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    const Vector2 positions[] = {{nan, 0},   {0, nan},    {inf, 0},  {-inf, 0},
                                 {3e38f, 0}, {-3e38f, 0}, {0, 1e30f}};
    for (const auto& p : positions) {
        SCOPED_TRACE(testing::PrintToString(p));
        int x = 0, y = 0;
        EXPECT_FALSE(SandboxHelper::PositionToCoord(p, {3, 2}, {1, 1}, x, y));
        EXPECT_FALSE(SandboxHelper::IsInside(p, 0, {3, 2}, {1, 1}));
        int index = 0;
        EXPECT_FALSE(SandboxHelper::PositionToIndex(p, {3, 2}, {1, 1}, index));
        EXPECT_EQ(index, -1);
    }
}

TEST(SandboxHelperTest, CentreRectangleAndContainment) {
    const Vector2Int nums{3, 2};
    const Vector2 size{2, 4};
    Vector2 centre;
    // The centre lies half a cell in from the lower corner: (2 + 0.5) * 2 = 5 and (1 + 0.5) * 4 =
    // 6. Index 5 is the same cell, 1 * 3 + 2.
    ASSERT_TRUE(SandboxHelper::CoordToPosition(2, 1, nums, size, centre));
    EXPECT_TRUE(centre.Equals({5, 6}));
    // The preset depth of 7 must be overwritten with 0.
    Vector3 centre3{7, 7, 7};
    ASSERT_TRUE(SandboxHelper::IndexToPosition(5, nums, size, centre3));
    EXPECT_TRUE(centre3.Equals({5, 6, 0}));
    Rect rect;
    ASSERT_TRUE(SandboxHelper::GetRect(Vector2Int{2, 1}, nums, size, rect));
    EXPECT_EQ(rect, Rect(4, 4, 2, 4));

    // A cell includes its lower edges and excludes its upper ones, so that neighbours never share
    // a point. Cell (2, 1) covers x from 4 up to but not including 6, and y from 4 up to but not
    // including 8.
    EXPECT_FALSE(SandboxHelper::IsInside(Vector2{6, 6}, 2, 1, nums, size));
    EXPECT_TRUE(SandboxHelper::IsInside(Vector2{4, 4}, 2, 1, nums, size));
    EXPECT_TRUE(SandboxHelper::IsInside(Vector2{5.9f, 7.9f}, Vector2Int{2, 1}, nums, size));
    EXPECT_FALSE(SandboxHelper::IsInside(Vector2{5, 8}, 5, nums, size));
    // Index 6 is past the 3x2 grid, so no position can be inside it.
    EXPECT_FALSE(SandboxHelper::IsInside(Vector2{0, 0}, 6, nums, size));
}

// The Vector3 overloads must match the Vector2 ones whatever z holds. Here (1, 1) with unit cells
// is cell (1, 1), index 1 * 3 + 1 = 4, at depth 500 as at -500.
TEST(SandboxHelperTest, AThreeDimensionalPositionIgnoresItsDepth) {
    const Vector2Int nums{3, 2};
    const Vector2 size{1, 1};
    int x3 = 0, y3 = 0, x2 = 0, y2 = 0;
    EXPECT_TRUE(SandboxHelper::PositionToCoord(Vector3{1, 1, 500}, nums, size, x3, y3));
    EXPECT_TRUE(SandboxHelper::PositionToCoord(Vector2{1, 1}, nums, size, x2, y2));
    EXPECT_EQ(x3, x2);
    EXPECT_EQ(y3, y2);
    int index = 0;
    EXPECT_TRUE(SandboxHelper::PositionToIndex(Vector3{1, 1, -500}, nums, size, index));
    EXPECT_EQ(index, 4);
    EXPECT_TRUE(SandboxHelper::IsInside(Vector3{1.5f, 1.5f, 500}, 4, nums, size));
    EXPECT_TRUE(SandboxHelper::IsInside(Vector3{1.5f, 1.5f, 500}, 1, 1, nums, size));
    EXPECT_TRUE(SandboxHelper::IsInside(Vector3{1.5f, 1.5f, 500}, Vector2Int{1, 1}, nums, size));
}

// A cell size is usable when both parts are above zero; zero, negative and NaN sizes fail. NaN
// needs care, since a comparison such as size <= 0 is false for it.
TEST(SandboxHelperTest, AnUnusableSizeFailsOnlyThePositionOperations) {
    const Vector2Int nums{3, 2};
    for (const Vector2 size : {Vector2{0, 1}, Vector2{1, 0}, Vector2{-1, 1}, Vector2{1, -2},
                               Vector2{std::numeric_limits<float>::quiet_NaN(), 1}}) {
        SCOPED_TRACE(testing::PrintToString(size));
        Vector2 position{9, 9};
        // On failure positions and rectangles are zeroed, while the two-int cell form further down
        // gives -1, -1.
        EXPECT_FALSE(SandboxHelper::IndexToPosition(0, nums, size, position));
        EXPECT_TRUE(position.Equals({0, 0}));
        Vector3 position3{9, 9, 9};
        EXPECT_FALSE(SandboxHelper::CoordToPosition(0, 0, nums, size, position3));
        EXPECT_TRUE(position3.Equals({0, 0, 0}));
        Rect rect(9, 9, 9, 9);
        EXPECT_FALSE(SandboxHelper::GetRect(0, nums, size, rect));
        EXPECT_EQ(rect, Rect(0, 0, 0, 0));
        int x = 9, y = 9;
        EXPECT_FALSE(SandboxHelper::PositionToCoord(Vector2{0, 0}, nums, size, x, y));
        EXPECT_EQ(x, -1);
        EXPECT_EQ(y, -1);
        EXPECT_FALSE(SandboxHelper::IsInside(Vector2{0, 0}, 0, nums, size));

        // Index and coordinate conversions take no cell size, so they go on working: 4 becomes (1,
        // 1) and then 4 again.
        Vector2Int coord;
        EXPECT_TRUE(SandboxHelper::IndexToCoord(4, nums, coord));
        int index = 0;
        EXPECT_TRUE(SandboxHelper::CoordToIndex(coord, nums, index));
        EXPECT_EQ(index, 4);
    }
}

TEST(SandboxHelperTest, ChildRangeOfAParent) {
    RectInt range;
    // Parent 1 of a 2x2 grid is (1, 0), so with 3x3 children its range starts at column 1 * 3 = 3,
    // row 0. For parent (1, 1) with 3x2 children the start is (3, 2).
    EXPECT_TRUE(SandboxHelper::GetChildRangeIn(1, {2, 2}, {3, 3}, range));
    EXPECT_EQ(range, RectInt(3, 0, 3, 3));
    EXPECT_TRUE(SandboxHelper::GetChildRangeIn(Vector2Int{1, 1}, {2, 2}, {3, 2}, range));
    EXPECT_EQ(range, RectInt(3, 2, 3, 2));

    const struct {
        int index;
        Vector2Int children;
    } failures[] = {{4, {3, 3}}, {-1, {3, 3}}, {0, {0, 3}}, {0, {3, -1}}};
    for (const auto& f : failures) {
        range = RectInt(9, 9, 9, 9);
        EXPECT_FALSE(SandboxHelper::GetChildRangeIn(f.index, {2, 2}, f.children, range));
        EXPECT_EQ(range, RectInt(0, 0, 0, 0));
    }
    // A first child column past the int32 range fails instead of wrapping.
    EXPECT_FALSE(SandboxHelper::GetChildRangeIn(2, {3, 1}, {std::numeric_limits<int>::max(), 1}, range));
    EXPECT_EQ(range, RectInt(0, 0, 0, 0));
    // Parent column 1 starts exactly at the largest int and is accepted: the start has to fit,
    // while start plus width is not held to the limit.
    EXPECT_TRUE(SandboxHelper::GetChildRangeIn(1, {3, 1}, {std::numeric_limits<int>::max(), 1}, range));
}

// Ten children in groups of three need four parents, yet the parent grid passed below has three.
// The coordinate forms take no parent grid and so report column 9 / 3 = 3; the index forms do take
// one and have to turn that column down.
TEST(SandboxHelperTest, ChildToParentCoordinateFormsIgnoreTheParentGrid) {
    const Vector2Int child{10, 1};
    const Vector2Int perParent{3, 1};
    Vector2Int parent;
    EXPECT_TRUE(SandboxHelper::ChildCoordToParentCoord(9, 0, child, perParent, parent));
    EXPECT_EQ(parent, Vector2Int(3, 0));
    int px = 0, py = 0;
    EXPECT_TRUE(SandboxHelper::ChildCoordToParentCoord(Vector2Int{9, 0}, child, perParent, px, py));
    EXPECT_EQ(px, 3);
    EXPECT_TRUE(SandboxHelper::ChildIndexToParentCoord(9, child, perParent, parent));
    EXPECT_EQ(parent, Vector2Int(3, 0));

    int parentIndex = 0;
    EXPECT_FALSE(SandboxHelper::ChildIndexToParentIndex(9, child, perParent, {3, 1}, parentIndex));
    EXPECT_EQ(parentIndex, -1);
    EXPECT_FALSE(SandboxHelper::ChildCoordToParentIndex(9, 0, child, perParent, {3, 1}, parentIndex));
    EXPECT_EQ(parentIndex, -1);
    // Child 8 falls in parent 8 / 3 = 2, the last column of the parent grid, so the index form
    // succeeds.
    EXPECT_TRUE(
        SandboxHelper::ChildCoordToParentIndex(Vector2Int{8, 0}, child, perParent, {3, 1}, parentIndex));
    EXPECT_EQ(parentIndex, 2);
    // A parent grid without columns fails even for child 0.
    EXPECT_FALSE(SandboxHelper::ChildIndexToParentIndex(0, child, perParent, {0, 1}, parentIndex));
    EXPECT_EQ(parentIndex, -1);
}

TEST(SandboxHelperTest, ChildToParentFailureValues) {
    const Vector2Int child{6, 3};
    Vector2Int parent{9, 9};
    // The 6x3 child grid ends at index 17. A bad child index gives (0, 0) in the Vector2Int form,
    // but -1, -1 in the two-int form below.
    EXPECT_FALSE(SandboxHelper::ChildIndexToParentCoord(18, child, {3, 3}, parent));
    EXPECT_EQ(parent, Vector2Int(0, 0));
    // Both the index and the group size are bad here, and the (0, 0) shows that the index is
    // tested first.
    EXPECT_FALSE(SandboxHelper::ChildIndexToParentCoord(-1, child, {0, 3}, parent));
    EXPECT_EQ(parent, Vector2Int(0, 0));
    // The index is good and the group size is not, which gives (-1, -1) even in the Vector2Int
    // form.
    EXPECT_FALSE(SandboxHelper::ChildIndexToParentCoord(0, child, {0, 3}, parent));
    EXPECT_EQ(parent, Vector2Int(-1, -1));
    int px = 9, py = 9;
    EXPECT_FALSE(SandboxHelper::ChildIndexToParentCoord(18, child, {3, 3}, px, py));
    EXPECT_EQ(px, -1);
    EXPECT_EQ(py, -1);
    // Starting from a coordinate, the Vector2Int form also gives (-1, -1) for a child off the
    // grid, unlike its counterpart that starts from an index.
    EXPECT_FALSE(SandboxHelper::ChildCoordToParentCoord(-1, 0, child, {3, 3}, parent));
    EXPECT_EQ(parent, Vector2Int(-1, -1));
    EXPECT_FALSE(SandboxHelper::ChildCoordToParentCoord(Vector2Int{0, 0}, child, {3, 0}, px, py));
    EXPECT_EQ(px, -1);
    EXPECT_EQ(py, -1);
}

// Every conversion against its inverse over a whole small grid.
TEST(SandboxHelperTest, ConversionsAgreeWithTheirInversesOverAWholeGrid) {
    const Vector2Int nums{7, 5};
    // Both sizes are exact in binary, so the cell edges computed from them carry no rounding error
    // and the edge checks below can be strict.
    const Vector2 size{1.5f, 0.25f};
    for (int index = 0; index < nums.x * nums.y; ++index) {
        SCOPED_TRACE(index);
        Vector2Int coord;
        ASSERT_TRUE(SandboxHelper::IndexToCoord(index, nums, coord));
        int back = -1;
        ASSERT_TRUE(SandboxHelper::CoordToIndex(coord, nums, back));
        EXPECT_EQ(back, index);

        // The centre is the point furthest from the edges and must lead back to its cell. Index 8,
        // for example, is cell (1, 1) with its centre at (2.25, 0.375).
        Vector2 centre;
        ASSERT_TRUE(SandboxHelper::IndexToPosition(index, nums, size, centre));
        Vector2Int fromCentre;
        ASSERT_TRUE(SandboxHelper::PositionToCoord(centre, nums, size, fromCentre));
        EXPECT_EQ(fromCentre, coord);
        ASSERT_TRUE(SandboxHelper::PositionToIndex(centre, nums, size, back));
        EXPECT_EQ(back, index);

        Rect rect;
        ASSERT_TRUE(SandboxHelper::GetRect(index, nums, size, rect));
        EXPECT_TRUE(SandboxHelper::IsInside(centre, index, nums, size));
        // The lower corner belongs to the cell itself, so both the containment test and the
        // position lookup must give this cell.
        EXPECT_TRUE(SandboxHelper::IsInside(Vector2{rect.x, rect.y}, coord, nums, size));
        ASSERT_TRUE(SandboxHelper::PositionToIndex(Vector2{rect.x, rect.y}, nums, size, back));
        EXPECT_EQ(back, index);
        // The right and top edges belong to the next cell, or lie off the grid in the last column
        // and row, so they count as outside here.
        EXPECT_FALSE(SandboxHelper::IsInside(Vector2{rect.x + rect.width, rect.y}, index, nums, size));
        EXPECT_FALSE(SandboxHelper::IsInside(Vector2{rect.x, rect.y + rect.height}, index, nums, size));
    }
}

} // namespace
} // namespace Orrin
