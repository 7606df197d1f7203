/*
 * Checks the lines drawn around the tiles of unlocked blocks, both as the mesh data itself and as
 * what reaches the mesh target. SetBlockLocked only marks the border for rebuilding; the next
 * Update builds the mesh and hands it over, so several changes cost one call. The recording target
 * keeps the last mesh and a call count, letting the tests tell an empty mesh that was delivered
 * from no delivery at all.
 */
#include "Sandbox/Renderer/BorderRenderer.h"
#include "EnginePrinters.h"
#include "Sandbox/Renderer/BorderMesh.h"
#include "Sandbox/Sandbox.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <vector>

namespace Orrin {
namespace {

using Engine::Vector3;

// What the scene's line mesh would have been given.
struct DrawnMesh {
    int calls = 0;
    std::vector<Vector3> vertices;
    std::vector<int32_t> indices;
};

class RecordingTarget : public IBorderMeshTarget {
public:
    explicit RecordingTarget(std::shared_ptr<DrawnMesh> drawn) : drawn_(std::move(drawn)) {}
    // Counts empty meshes as well, and replaces the earlier data instead of adding to it.
    void SetMeshData(const std::vector<Vector3>& vertices, const std::vector<int32_t>& indices) override {
        ++drawn_->calls;
        drawn_->vertices = vertices;
        drawn_->indices = indices;
    }

private:
    // Shared with the test because the sandbox takes ownership of the target, leaving the test no
    // other way to read the result.
    std::shared_ptr<DrawnMesh> drawn_;
};

// Six by three tiles of size 1, two blocks of three by three.
class SixByThreeBorderTest : public testing::Test {
protected:
    // Has to be declared before map, whose initialiser passes it on: members are initialised in
    // order of declaration.
    std::shared_ptr<DrawnMesh> drawn = std::make_shared<DrawnMesh>();
    Sandbox map{1, {6, 3}, {1, 1}, {3, 3}, {2, 1}, std::make_unique<RecordingTarget>(drawn)};
};

// Expects quad number quad to own four vertices in a row, counter-clockwise from the lower left,
// and six indices forming two triangles that share the diagonal from corner 0 to corner 2. The
// mesh must be large enough to hold the quad, as the accesses are not bounds-checked, so callers
// assert the sizes first.
void ExpectQuad(const DrawnMesh& mesh, int quad, const std::array<Vector3, 4>& corners) {
    SCOPED_TRACE(testing::Message() << "quad " << quad);
    const int b = quad * 4;
    for (int k = 0; k < 4; ++k)
        EXPECT_EQ(mesh.vertices[static_cast<size_t>(b + k)], corners[static_cast<size_t>(k)])
            << "corner " << k;
    const std::vector<int32_t> indices(mesh.indices.begin() + quad * 6, mesh.indices.begin() + quad * 6 + 6);
    EXPECT_EQ(indices, (std::vector<int32_t>{b + 2, b + 1, b, b + 3, b + 2, b}));
}

TEST_F(SixByThreeBorderTest, NothingIsDrawnWhileEveryBlockIsLocked) {
    map.Update();
    EXPECT_EQ(drawn->calls, 0);
    EXPECT_TRUE(map.BorderRenderer()->Mesh().Vertices.empty());
}

TEST_F(SixByThreeBorderTest, OneUnlockedBlockGivesItsRowAndColumnLines) {
    map.SetBlockLocked(0, false);
    map.Update();
    ASSERT_EQ(drawn->calls, 1);
    // Three tiles a side need four row lines and four column lines: 8 quads, with 4 vertices and 6
    // indices each.
    ASSERT_EQ(drawn->vertices.size(), 32u);
    ASSERT_EQ(drawn->indices.size(), 48u);
    const float w = BorderRenderer::BORDER_WIDTH;
    // Quads 0 to 3 are the rows from the bottom up and 4 to 7 the columns from the left. Each line
    // reaches w beyond the block at both ends and w to either side of its axis.
    const struct {
        int quad;
        std::array<Vector3, 4> corners;
    } quads[] = {
        {0, {{{-w, -w, 0}, {3 + w, -w, 0}, {3 + w, w, 0}, {-w, w, 0}}}},
        {1, {{{-w, 1 - w, 0}, {3 + w, 1 - w, 0}, {3 + w, 1 + w, 0}, {-w, 1 + w, 0}}}},
        {3, {{{-w, 3 - w, 0}, {3 + w, 3 - w, 0}, {3 + w, 3 + w, 0}, {-w, 3 + w, 0}}}},
        {4, {{{-w, -w, 0}, {w, -w, 0}, {w, 3 + w, 0}, {-w, 3 + w, 0}}}},
        {7, {{{3 - w, -w, 0}, {3 + w, -w, 0}, {3 + w, 3 + w, 0}, {3 - w, 3 + w, 0}}}},
    };
    for (const auto& q : quads)
        ExpectQuad(*drawn, q.quad, q.corners);
    // The worked figures, to the float.
    EXPECT_TRUE(drawn->vertices[0].Equals({-0.01f, -0.01f, 0}));
    EXPECT_TRUE(drawn->vertices[1].Equals({3.01f, -0.01f, 0}));
    // Vertex 18 is corner 2 of quad 4, the first column line, and indices 24 to 29 belong to that
    // same quad.
    EXPECT_TRUE(drawn->vertices[18].Equals({0.01f, 3.01f, 0}));
    EXPECT_EQ(std::vector<int32_t>(drawn->indices.begin() + 24, drawn->indices.begin() + 30),
              (std::vector<int32_t>{18, 17, 16, 19, 18, 16}));
}

TEST_F(SixByThreeBorderTest, BothBlocksDrawTheirSharedLine) {
    map.SetBlockLocked(0, false);
    map.SetBlockLocked(1, false);
    map.Update();
    ASSERT_EQ(drawn->calls, 1);
    ASSERT_EQ(drawn->vertices.size(), 64u);
    ASSERT_EQ(drawn->indices.size(), 96u);
    const float w = BorderRenderer::BORDER_WIDTH;
    int linesAtThree = 0;
    // Two opposite corners are compared because the first one alone is not enough: the bottom row
    // line of block 1 also starts at (3 - w, -w). Quad 7 of block 0 and quad 12 of block 1 are the
    // two matches.
    for (size_t b = 0; b < drawn->vertices.size(); b += 4)
        if (drawn->vertices[b] == Vector3(3 - w, -w, 0) && drawn->vertices[b + 2] == Vector3(3 + w, 3 + w, 0))
            ++linesAtThree;
    EXPECT_EQ(linesAtThree, 2);
    ExpectQuad(*drawn, 8, {{{3 - w, -w, 0}, {6 + w, -w, 0}, {6 + w, w, 0}, {3 - w, w, 0}}});
}

TEST_F(SixByThreeBorderTest, ManyChangesCostOneRebuildAndRelockingEmptiesTheMesh) {
    map.SetBlockLocked(0, false);
    map.SetBlockLocked(1, false);
    map.SetBlockLocked(1, true);
    map.Update();
    // The second Update finds nothing changed and must not reach the target again.
    map.Update();
    EXPECT_EQ(drawn->calls, 1);
    EXPECT_EQ(drawn->vertices.size(), 32u);

    map.SetBlockLocked(1, false);
    map.Update();
    EXPECT_EQ(drawn->calls, 2);
    EXPECT_EQ(drawn->vertices.size(), 64u);

    // Locking everything still produces a call, with empty data, or the old lines would stay in
    // the target.
    map.SetBlockLocked(0, true);
    map.SetBlockLocked(1, true);
    map.Update();
    EXPECT_EQ(drawn->calls, 3);
    EXPECT_TRUE(drawn->vertices.empty());
    EXPECT_TRUE(drawn->indices.empty());
}

TEST_F(SixByThreeBorderTest, NotifyRebuildsWithoutAChange) {
    // No lock state differs, yet the notification alone causes a rebuild. Every block is still
    // locked, so the delivered mesh is empty.
    map.NotifyBlockLockedChanged(0, true);
    map.Update();
    EXPECT_EQ(drawn->calls, 1);
    EXPECT_TRUE(drawn->vertices.empty());
}

TEST(BorderMeshTest, LinesFollowTheTileSizeInsideAnOffsetBlock) {
    Sandbox map(1, {4, 6}, {0.5f, 2.0f}, {2, 3}, {1, 1});
    map.SetBlockLocked(3, false);
    const BorderMesh mesh = BorderMesh::Build(map);
    // Block 3 = (1, 1): x from 1 to 2, y from 6 to 12; 4 row lines, then 3 column lines.
    ASSERT_EQ(mesh.Vertices.size(), 28u);
    const float w = BorderMesh::BORDER_WIDTH;
    // Index 4 is corner 0 of the second row line, one tile height of 2 above the block's lower
    // edge at 6. Indices 14, 17 and 27 fall in the top row line, the first column line and the
    // last column line.
    EXPECT_TRUE(mesh.Vertices[4].Equals({1 - w, 8 - w, 0}));
    EXPECT_TRUE(mesh.Vertices[12 + 2].Equals({2 + w, 12 + w, 0}));
    EXPECT_TRUE(mesh.Vertices[16 + 1].Equals({1 + w, 6 - w, 0}));
    EXPECT_TRUE(mesh.Vertices[24 + 3].Equals({2 - w, 12 + w, 0}));
    // The last index of a quad is its own first vertex, and the seventh quad starts at 24.
    EXPECT_EQ(mesh.Indices.back(), 24);
}

TEST(BorderMeshTest, TheBorderKeepsItsLastMeshWithoutATarget) {
    Sandbox map(1, {6, 3}, {1, 1}, {3, 3}, {2, 1});
    map.SetBlockLocked(1, false);
    map.Update();
    EXPECT_EQ(map.BorderRenderer()->Mesh().Vertices.size(), 32u);
    // Without a target the rebuild still finishes and clears the dirty mark.
    EXPECT_FALSE(map.BorderRenderer()->IsDirty());
}

} // namespace
} // namespace Orrin
