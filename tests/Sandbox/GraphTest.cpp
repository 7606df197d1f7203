/*
 * Pins down how a grid graph numbers its vertices, edges and units and how these link to one
 * another. A small 2 by 1 grid spells out each index by hand, a 4 by 3 grid checks that links
 * agree from both ends, and a 700 by 600 grid checks the arithmetic far from the origin. Elements
 * are compared by index, with -1 standing for a null link, so failures show readable numbers. The
 * remaining tests cover empty and impossible sizes and what still works after Dispose.
 */
#include "Sandbox/Graph/Graph.h"
#include "EnginePrinters.h"
#include "Runtime/Exception.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

namespace Orrin {
namespace {

using Engine::Rect;
using Engine::Vector2;
using Engine::Vector2Int;
using Engine::Vector3;
using Slots = std::array<int, 4>;

// Turns a missing element into -1, so that absent neighbours can be written into the tables of
// expected slots.
template <class T> int IndexOf(const T* element) {
    return element ? element->Index() : -1;
}

// Reads slots 0 to 3 of one kind of link through the getter passed in, which lets one helper serve
// units, vertices and edges.
template <class E> Slots SlotsOf(const E& element, const auto& get) {
    return {IndexOf(get(element, 0)), IndexOf(get(element, 1)), IndexOf(get(element, 2)),
            IndexOf(get(element, 3))};
}

// Two units side by side, of size 2 by 3.
class GraphTwoByOneTest : public testing::Test {
protected:
    Graph graph{{2, 1}, {2, 3}};
};

TEST_F(GraphTwoByOneTest, CountsAndRows) {
    // For W by H units there are (W + 1)(H + 1) vertices and 2WH + W + H edges, so here 3 * 2 = 6
    // and 4 + 2 + 1 = 7.
    EXPECT_EQ(graph.Vertices().size(), 6u);
    EXPECT_EQ(graph.Edges().size(), 7u);
    EXPECT_EQ(graph.Units().size(), 2u);
    for (size_t i = 0; i < graph.Edges().size(); ++i)
        EXPECT_EQ(graph.Edges()[i].Index(), static_cast<int>(i));
    // Bottom row 0 and 1, verticals 2 to 4, top row 5 and 6: the horizontal edges join vertices of one row.
    const std::array<std::array<int, 2>, 7> ends = {{{0, 1}, {1, 2}, {0, 3}, {1, 4}, {2, 5}, {3, 4}, {4, 5}}};
    for (int e = 0; e < 7; ++e) {
        SCOPED_TRACE(e);
        // Slot 0 holds the end with the lower index: the left one of a horizontal edge, the lower
        // one of a vertical edge.
        EXPECT_EQ(IndexOf(graph.GetEdge(e)->GetVertex(0)), ends[e][0]);
        EXPECT_EQ(IndexOf(graph.GetEdge(e)->GetVertex(1)), ends[e][1]);
    }
}

TEST_F(GraphTwoByOneTest, UnitSlots) {
    // Corners run counter-clockwise from the lower left, while sides and adjacent units run south,
    // east, north, west. Unit 0 thus has bottom edge 0, right edge 3, top edge 5 and left edge 2,
    // and its only neighbour, unit 1, sits in the east slot.
    const struct {
        int unit;
        Slots corners, sides, adjacent, oblique;
    } cases[] = {
        {0, {0, 1, 4, 3}, {0, 3, 5, 2}, {-1, 1, -1, -1}, {-1, -1, -1, -1}},
        {1, {1, 2, 5, 4}, {1, 4, 6, 3}, {-1, -1, -1, 0}, {-1, -1, -1, -1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.unit);
        const Graph::Unit& unit = *graph.GetUnit(c.unit);
        EXPECT_EQ(SlotsOf(unit, [](auto& u, int s) { return u.GetVertex(s); }), c.corners);
        EXPECT_EQ(SlotsOf(unit, [](auto& u, int s) { return u.GetEdge(s); }), c.sides);
        EXPECT_EQ(SlotsOf(unit, [](auto& u, int s) { return u.GetAdjacent(s); }), c.adjacent);
        EXPECT_EQ(SlotsOf(unit, [](auto& u, int s) { return u.GetObliqueAdjacent(s); }), c.oblique);
        EXPECT_EQ((Slots{unit.AdjacentIndices()[0], unit.AdjacentIndices()[1], unit.AdjacentIndices()[2],
                         unit.AdjacentIndices()[3]}),
                  c.adjacent);
        EXPECT_EQ(&unit.Owner(), &graph);
    }
}

TEST_F(GraphTwoByOneTest, VertexAndEdgeSlots) {
    const Graph::Vertex& v1 = *graph.GetVertex(1);
    // A vertex keeps its edges in the order south, east, north, west, but its units in the order
    // south-west, south-east, north-east, north-west. Vertex 1 is on the bottom row between the
    // units, so it has no south edge, unit 1 to its north-east and unit 0 to its north-west.
    EXPECT_EQ(SlotsOf(v1, [](auto& v, int s) { return v.GetEdge(s); }), (Slots{-1, 1, 3, 0}));
    EXPECT_EQ(SlotsOf(v1, [](auto& v, int s) { return v.GetUnit(s); }), (Slots{-1, -1, 1, 0}));
    const Graph::Vertex& v0 = *graph.GetVertex(0);
    EXPECT_EQ(SlotsOf(v0, [](auto& v, int s) { return v.GetEdge(s); }), (Slots{-1, 0, 2, -1}));
    EXPECT_EQ(SlotsOf(v0, [](auto& v, int s) { return v.GetUnit(s); }), (Slots{-1, -1, 0, -1}));
    const Graph::Vertex& v5 = *graph.GetVertex(5);
    EXPECT_EQ(SlotsOf(v5, [](auto& v, int s) { return v.GetEdge(s); }), (Slots{4, -1, -1, 6}));
    EXPECT_EQ(SlotsOf(v5, [](auto& v, int s) { return v.GetUnit(s); }), (Slots{1, -1, -1, -1}));

    const Graph::Edge& e3 = *graph.GetEdge(3);
    // A vertical edge has the unit on its left in slot 0 and the one on its right in slot 1; for a
    // horizontal edge it is the one below, then the one above. On the border one of the two is
    // null.
    EXPECT_EQ(IndexOf(e3.GetUnit(0)), 0);
    EXPECT_EQ(IndexOf(e3.GetUnit(1)), 1);
    const Graph::Edge& e0 = *graph.GetEdge(0);
    EXPECT_EQ(IndexOf(e0.GetUnit(0)), -1);
    EXPECT_EQ(IndexOf(e0.GetUnit(1)), 0);
    const Graph::Edge& e6 = *graph.GetEdge(6);
    EXPECT_EQ(IndexOf(e6.GetUnit(0)), 1);
    EXPECT_EQ(IndexOf(e6.GetUnit(1)), -1);

    // A slot outside the valid range raises, unlike a valid slot with nothing in it, which returns
    // null.
    EXPECT_THROW(v1.GetEdge(4), Runtime::Exception);
    EXPECT_THROW(e3.GetUnit(-1), Runtime::Exception);
}

TEST_F(GraphTwoByOneTest, PositionsAndCentres) {
    // Vertex 5 is column 2 of row 1, so its position is (2 * 2, 1 * 3).
    EXPECT_TRUE(graph.GetVertex(5)->Position().Equals({4, 3}));
    EXPECT_TRUE(graph.GetVertex(5)->GetPosition3D().Equals({4, 3, 0}));
    EXPECT_TRUE(graph.GetVertex(1)->Position().Equals({2, 0}));
    const Graph::Unit& u1 = *graph.GetUnit(1);
    EXPECT_TRUE(u1.GetCenter().Equals({3, 1.5f}));
    EXPECT_TRUE(u1.GetCenter3D().Equals({3, 1.5f, 0}));
    EXPECT_EQ(u1.GetCoord(), Vector2Int(1, 0));
    EXPECT_EQ(u1.GetRect(), Rect(2, 0, 2, 3));
    // A unit includes its left and bottom sides but not its right and top ones, so a point on a
    // shared side belongs to exactly one unit. The z of a 3D point plays no part.
    EXPECT_TRUE(u1.IsInside(Vector2{2, 0}));
    EXPECT_FALSE(u1.IsInside(Vector3{4, 0, 9}));
}

TEST_F(GraphTwoByOneTest, EdgeBetweenVertices) {
    // The order of the two vertices does not matter. Vertices 0 and 4 are diagonal and share no
    // edge, and a vertex paired with itself or with an index out of range gives null too.
    const struct {
        int v0, v1, edge;
    } cases[] = {{1, 4, 3}, {4, 1, 3}, {1, 0, 0}, {0, 1, 0}, {0, 4, -1}, {-1, 0, -1}, {0, 6, -1}, {2, 2, -1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.v0 << " to " << c.v1);
        EXPECT_EQ(IndexOf(graph.GetEdge(c.v0, c.v1)), c.edge);
    }
    EXPECT_EQ(graph.GetEdge(graph.GetVertex(0), nullptr), nullptr);
}

TEST_F(GraphTwoByOneTest, UnitLookups) {
    EXPECT_EQ(IndexOf(graph.GetUnit(1, 0)), 1);
    // Column 2 is past the end of a grid two units wide. Without a check on each axis, a row-major
    // index could land in another row or outside the array.
    EXPECT_EQ(graph.GetUnit(2, 0), nullptr);
    EXPECT_EQ(graph.GetUnit(Vector2Int{0, 1}), nullptr);
    // x = 4 is the right border of the whole grid and already outside, while 3.99 still falls in
    // column 1.
    EXPECT_EQ(graph.GetUnit(Vector2{4.0f, 0.0f}), nullptr);
    EXPECT_EQ(IndexOf(graph.GetUnit(Vector2{3.99f, 2.99f})), 1);
    EXPECT_EQ(IndexOf(graph.GetUnit(Vector3{0.0f, 0.0f, -7.0f})), 0);
    EXPECT_EQ(graph.GetUnit(-1), nullptr);
    EXPECT_EQ(graph.GetUnit(2), nullptr);
    EXPECT_EQ(graph.GetVertex(6), nullptr);
    EXPECT_EQ(graph.GetEdge(7), nullptr);
}

TEST_F(GraphTwoByOneTest, ContainmentTests) {
    const Graph::Unit* u0 = graph.GetUnit(0);
    const Graph::Unit* u1 = graph.GetUnit(1);
    EXPECT_TRUE(u0->Contains(graph.GetVertex(4)));
    EXPECT_FALSE(u0->Contains(graph.GetVertex(2)));
    EXPECT_TRUE(u0->Contains(graph.GetEdge(3)));
    EXPECT_FALSE(u0->Contains(graph.GetEdge(4)));
    EXPECT_TRUE(u0->ContainsAdjacent(u1));
    // A unit is not its own neighbour.
    EXPECT_FALSE(u0->ContainsAdjacent(u0));
    // Units 0 and 1 share a side; the oblique slots hold only units that touch at a corner.
    EXPECT_FALSE(u0->ContainsObliqueAdjacent(u1));
    EXPECT_TRUE(graph.GetVertex(1)->ContainsAdjacent(graph.GetEdge(3)));
    EXPECT_FALSE(graph.GetVertex(1)->ContainsAdjacent(graph.GetEdge(2)));
    EXPECT_TRUE(graph.GetVertex(1)->ContainsAdjacent(u0));
    EXPECT_TRUE(graph.GetEdge(3)->ContainsAdjacent(graph.GetVertex(4)));
    EXPECT_TRUE(graph.GetEdge(3)->ContainsAdjacent(u1));
    EXPECT_FALSE(graph.GetEdge(2)->ContainsAdjacent(u1));
    // Vertex 0 is not an end of edge 3, so there is no opposite to give. For vertex 4 the answer
    // is the other end, vertex 1.
    EXPECT_EQ(graph.GetEdge(3)->GetOppositeVertex(graph.GetVertex(0)), nullptr);
    EXPECT_EQ(graph.GetEdge(3)->GetOppositeVertex(graph.GetVertex(4)), graph.GetVertex(1));

    // The same indices of another graph are other elements.
    Graph other{{2, 1}, {2, 3}};
    // Both graphs have a unit 1 and a vertex 1, so comparing indices alone would match them
    // wrongly.
    EXPECT_FALSE(u0->ContainsAdjacent(other.GetUnit(1)));
    EXPECT_EQ(graph.GetEdge(3)->GetOppositeVertex(other.GetVertex(1)), nullptr);
}

TEST_F(GraphTwoByOneTest, CornersAndSidesByCoordinate) {
    const Graph::Vertex *v0, *v1, *v2, *v3;
    ASSERT_TRUE(graph.GetVerticesInUnit({1, 0}, v0, v1, v2, v3));
    EXPECT_EQ((Slots{IndexOf(v0), IndexOf(v1), IndexOf(v2), IndexOf(v3)}), (Slots{1, 2, 5, 4}));
    const Graph::Edge *e0, *e1, *e2, *e3;
    ASSERT_TRUE(graph.GetEdgesInUnit({1, 0}, e0, e1, e2, e3));
    EXPECT_EQ((Slots{IndexOf(e0), IndexOf(e1), IndexOf(e2), IndexOf(e3)}), (Slots{1, 4, 6, 3}));

    // On failure the four pointers are set to null rather than left as they were. They still hold
    // the previous results here, so this would catch a missing reset.
    EXPECT_FALSE(graph.GetVerticesInUnit({2, 0}, v0, v1, v2, v3));
    EXPECT_EQ((Slots{IndexOf(v0), IndexOf(v1), IndexOf(v2), IndexOf(v3)}), (Slots{-1, -1, -1, -1}));
    EXPECT_FALSE(graph.GetEdgesInUnit({0, -1}, e0, e1, e2, e3));
    EXPECT_EQ((Slots{IndexOf(e0), IndexOf(e1), IndexOf(e2), IndexOf(e3)}), (Slots{-1, -1, -1, -1}));
}

// Every unit's slots agree with its neighbours', at the edges and corners of a 4 by 3 grid.
TEST(GraphTest, LinksAreMutualOverAWholeGrid) {
    Graph graph{{4, 3}, {1, 1}};
    for (const Graph::Unit& unit : graph.Units()) {
        SCOPED_TRACE(unit.Index());
        const Vector2Int c = unit.GetCoord();
        const Graph::Unit *s, *e, *n, *w;
        // Looking neighbours up by coordinate must give the same pointers as the links stored in
        // the unit.
        graph.GetAdjacentUnits(c, s, e, n, w);
        EXPECT_EQ((std::array{s, e, n, w}), (std::array{unit.GetAdjacent(0), unit.GetAdjacent(1),
                                                        unit.GetAdjacent(2), unit.GetAdjacent(3)}));
        graph.GetObliqueAdjacentUnits(c, s, e, n, w);
        EXPECT_EQ((std::array{s, e, n, w}),
                  (std::array{unit.GetObliqueAdjacent(0), unit.GetObliqueAdjacent(1),
                              unit.GetObliqueAdjacent(2), unit.GetObliqueAdjacent(3)}));
        // A neighbour is missing exactly where the unit lies on that border, the last column being
        // 3 and the last row 2.
        EXPECT_EQ(unit.GetAdjacent(0) == nullptr, c.y == 0);
        EXPECT_EQ(unit.GetAdjacent(1) == nullptr, c.x == 3);
        EXPECT_EQ(unit.GetAdjacent(2) == nullptr, c.y == 2);
        EXPECT_EQ(unit.GetAdjacent(3) == nullptr, c.x == 0);
        // South's north is this unit, and the shared side is the same edge seen from both.
        if (const Graph::Unit* south = unit.GetAdjacent(0)) {
            EXPECT_EQ(south->GetAdjacent(2), &unit);
            EXPECT_EQ(south->GetEdge(2), unit.GetEdge(0));
        }
        if (const Graph::Unit* west = unit.GetAdjacent(3)) {
            EXPECT_EQ(west->GetEdge(1), unit.GetEdge(3));
        }
        for (int slot = 0; slot < 4; ++slot) {
            EXPECT_TRUE(unit.GetVertex(slot)->ContainsAdjacent(&unit));
            EXPECT_TRUE(unit.GetEdge(slot)->ContainsAdjacent(&unit));
            // Side k starts at corner k, going round counter-clockwise, so each side must list the
            // corner with its own slot number.
            EXPECT_TRUE(unit.GetEdge(slot)->ContainsAdjacent(unit.GetVertex(slot)));
        }
    }
    // Outer corners have two edges and one unit; an inner vertex has four of each.
    auto count = [](const Graph::Vertex& v, auto get) {
        int n = 0;
        for (int s = 0; s < 4; ++s)
            n += get(v, s) != nullptr;
        return n;
    };
    auto edges = [](const Graph::Vertex& v, int s) { return v.GetEdge(s); };
    auto units = [](const Graph::Vertex& v, int s) { return v.GetUnit(s); };
    // The grid has 5 by 4 vertices, which puts the outer corners at 0, 4, 15 and 19. Vertex 6 is
    // column 1 of row 1, surrounded by units.
    for (int corner : {0, 4, 15, 19}) {
        EXPECT_EQ(count(*graph.GetVertex(corner), edges), 2);
        EXPECT_EQ(count(*graph.GetVertex(corner), units), 1);
    }
    EXPECT_EQ(count(*graph.GetVertex(6), edges), 4);
    EXPECT_EQ(count(*graph.GetVertex(6), units), 4);
}

TEST(GraphTest, AGridWithoutUnitsKeepsItsElementsUnlinked) {
    // Zero rows of units still leave one row of 4 vertices and the 3 edges along it. Since nothing
    // is linked, vertex 3 stays at (0, 0) instead of moving along x, and even neighbouring
    // vertices report no edge between them.
    Graph graph{{3, 0}, {1, 1}};
    EXPECT_EQ(graph.Vertices().size(), 4u);
    EXPECT_EQ(graph.Edges().size(), 3u);
    EXPECT_TRUE(graph.Units().empty());
    EXPECT_TRUE(graph.GetVertex(3)->Position().Equals({0, 0}));
    EXPECT_EQ(graph.GetVertex(1)->GetEdge(1), nullptr);
    EXPECT_EQ(graph.GetEdge(0, 1), nullptr);
}

// Large enough that its arrays are mapped on their own rather than taken from the heap.
TEST(GraphTest, ALargeGridLinksItsFarCorner) {
    constexpr int w = 700, h = 600;
    Graph graph{{w, h}, {0.5f, 2}};
    ASSERT_EQ(graph.Edges().size(), static_cast<size_t>(2 * w * h + w + h));
    const int top = w * h - 1; // unit (699, 599)
    const Graph::Unit& unit = *graph.GetUnit(top);
    EXPECT_EQ(unit.Index(), top);
    // One row of edges is w horizontal ones followed by w + 1 vertical ones, 1401 in all. The
    // vertical edge at column x of row y is therefore y * rowStride + w + x.
    const int rowStride = 2 * w + 1;
    EXPECT_EQ(SlotsOf(unit, [](auto& u, int s) { return u.GetVertex(s); }),
              (Slots{699 + 599 * 701, 700 + 599 * 701, 700 + 600 * 701, 699 + 600 * 701}));
    // The north side is 600 * 1401 + 699 = 841299, the very last of the 841300 edges.
    EXPECT_EQ(SlotsOf(unit, [](auto& u, int s) { return u.GetEdge(s); }),
              (Slots{599 * rowStride + 699, 599 * rowStride + w + 700, 600 * rowStride + 699,
                     599 * rowStride + w + 699}));
    EXPECT_EQ(SlotsOf(unit, [](auto& u, int s) { return u.GetAdjacent(s); }),
              (Slots{top - w, -1, -1, top - 1}));
    // Only the south-west unit exists, one row down and one column back.
    EXPECT_EQ(SlotsOf(unit, [](auto& u, int s) { return u.GetObliqueAdjacent(s); }),
              (Slots{top - w - 1, -1, -1, -1}));
    const Graph::Vertex& corner = *graph.GetVertex(700 + 600 * 701);
    EXPECT_TRUE(corner.Position().Equals({350, 1200}));
    EXPECT_EQ(SlotsOf(corner, [](auto& v, int s) { return v.GetUnit(s); }), (Slots{top, -1, -1, -1}));
    // Going left from the top right corner vertex leads along the far unit's north side, so the
    // same edge index must come out.
    EXPECT_EQ(IndexOf(graph.GetEdge(corner.Index(), corner.Index() - 1)), 600 * rowStride + 699);
    graph.Dispose();
    EXPECT_EQ(graph.GetUnit(top), nullptr);
}

TEST(GraphTest, NegativeCountsRaise) {
    EXPECT_THROW(Graph({-1, 2}, {1, 1}), Runtime::Exception);
    // 46341 * 46341 is 2147488281, just above 2147483647, the largest 32-bit signed value, so the
    // unit count would overflow. It has to be refused like a negative size.
    EXPECT_THROW(Graph({46341, 46341}, {1, 1}), Runtime::Exception);
}

TEST(GraphTest, DisposeDropsTheElementsButConversionsStillAnswer) {
    Graph graph{{2, 1}, {2, 3}};
    graph.Dispose();
    EXPECT_TRUE(graph.IsDisposed());
    EXPECT_TRUE(graph.Units().empty());
    EXPECT_EQ(graph.GetUnit(0), nullptr);
    EXPECT_EQ(graph.GetVertex(0), nullptr);
    // Before Dispose, vertices 1 and 4 are joined by edge 3; afterwards the lookup must return
    // null and not touch the dropped arrays.
    EXPECT_EQ(graph.GetEdge(1, 4), nullptr);
    const Graph::Vertex *v0, *v1, *v2, *v3;
    EXPECT_FALSE(graph.GetVerticesInUnit({0, 0}, v0, v1, v2, v3));
    Vector2 centre;
    // Conversions between index and position need only the grid's counts and unit size, which
    // Dispose leaves alone. Unit 1 is column 1, so its centre is (1.5 * 2, 0.5 * 3).
    EXPECT_TRUE(graph.IndexToPosition(1, centre));
    EXPECT_TRUE(centre.Equals({3, 1.5f}));
    int index = -1;
    EXPECT_TRUE(graph.PositionToIndex(Vector2{3.99f, 2.99f}, index));
    EXPECT_EQ(index, 1);
}

} // namespace
} // namespace Orrin
