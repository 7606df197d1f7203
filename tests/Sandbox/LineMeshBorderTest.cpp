/*
 * Checks the border from the map's lock state through to the mesh in the scene. Each test builds a
 * Sandbox, most change block locks and call Update, and the results are read from the mesh that
 * the border's LineMeshRenderer holds. Lock changes alone leave that mesh as it was; Update brings
 * it up to date. The material comes from the bundle shared by the whole process, so the test that
 * takes it away has to install it again.
 */
#include "Engine/Math/Vector3.h"
#include "Engine/Rendering/IndexFormat.h"
#include "Engine/Rendering/Material.h"
#include "Engine/Rendering/Mesh.h"
#include "Engine/Rendering/MeshFilter.h"
#include "Engine/Rendering/MeshRenderer.h"
#include "EnginePrinters.h"
#include "Graphics/LineMeshRenderer.h"
#include "LineMaterialBundle.h"
#include "Manager/Resource/ResourceManager.h"
#include "Runtime/Exception.h"
#include "Sandbox/Renderer/BorderRenderer.h"
#include "Sandbox/Sandbox.h"
#include "SceneFixture.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <vector>

namespace Orrin {
namespace {

using Engine::IndexFormat;
using Engine::Mesh;
using Engine::Vector3;

// The border as the scene draws it: the map makes its own line-mesh renderer.
class LineMeshBorderTest : public SceneFixture {
protected:
    // Follows three pointers without a check, so the map must have a border, a renderer and a
    // mesh. The reference is fetched anew after an Update rather than kept.
    static const Mesh& Drawn(const Sandbox& map) { return *map.BorderRenderer()->Renderer()->GetMesh(); }
};

TEST_F(LineMeshBorderTest, TheBorderObjectDrawsAMeshOfItsOwnWithTheLineMaterial) {
    Sandbox map(1, {6, 3}, {1, 1}, {3, 3}, {2, 1});
    const BorderRenderer& border = *map.BorderRenderer();
    ASSERT_NE(border.Renderer(), nullptr);
    EXPECT_EQ(border.GameObject()->GetComponent<LineMeshRenderer>(), border.Renderer());
    const auto filter = border.GameObject()->GetComponent<Engine::MeshFilter>();
    const auto renderer = border.GameObject()->GetComponent<Engine::MeshRenderer>();
    ASSERT_NE(filter, nullptr);
    ASSERT_NE(renderer, nullptr);
    // The filter must hold the very mesh that the renderer fills, or later updates would not reach
    // the scene.
    EXPECT_EQ(filter->get_sharedMesh(), border.Renderer()->GetMesh());

    // Loading the address again has to give the same material object that the border uses, not an
    // equal copy.
    const auto material = ResourceManager::Load<Engine::Material>(LineMaterialBundle::MATERIAL_NAME)
                              ->GetAsset<Engine::Material>();
    ASSERT_NE(material, nullptr);
    EXPECT_EQ(renderer->get_sharedMaterial(), material);
    // Clean at start: nothing drawn until a block is unlocked.
    map.Update();
    EXPECT_EQ(Drawn(map).get_vertexCount(), 0);
}

// An unlocked 3x3 block gives 8 quads, so 8 * 4 = 32 vertices and 8 * 6 = 48 indices; two blocks
// give 64 and 96. Block 1 starts at x = 3, which puts its first corner at 3 - w.
TEST_F(LineMeshBorderTest, LockChangesReachTheDrawnMeshAtTheNextUpdate) {
    Sandbox map(1, {6, 3}, {1, 1}, {3, 3}, {2, 1});
    const float w = BorderRenderer::BORDER_WIDTH;
    const struct {
        const char* step;
        std::vector<std::pair<int, bool>> locks;
        int vertices;
        int indices;
        Vector3 firstCorner;
    } steps[] = {
        {"block 0 unlocked", {{0, false}}, 32, 48, {-w, -w, 0}},
        {"both unlocked", {{1, false}}, 64, 96, {-w, -w, 0}},
        {"only block 1", {{0, true}}, 32, 48, {3 - w, -w, 0}},
        {"unchanged", {{1, false}}, 32, 48, {3 - w, -w, 0}},
        {"all locked again", {{1, true}}, 0, 0, {}},
    };
    // The rows build on each other, because the same map keeps its locks from step to step. The
    // fourth row unlocks a block that is already unlocked and expects the same mesh.
    for (const auto& s : steps) {
        SCOPED_TRACE(s.step);
        const int before = Drawn(map).get_vertexCount();
        for (const auto& [block, locked] : s.locks)
            map.SetBlockLocked(block, locked);
        // The old vertex count must still stand here: setting a lock does not rebuild the mesh by
        // itself.
        EXPECT_EQ(Drawn(map).get_vertexCount(), before) << "drawn before Update";
        map.Update();
        const Mesh& mesh = Drawn(map);
        ASSERT_EQ(mesh.get_vertexCount(), s.vertices);
        EXPECT_EQ(mesh.get_triangles().size(), static_cast<size_t>(s.indices));
        EXPECT_EQ(mesh.get_indexFormat(), IndexFormat::UInt16);
        // With all blocks locked the mesh is empty and has no first corner to read.
        if (s.vertices > 0) {
            EXPECT_EQ(mesh.get_vertices()[0], s.firstCorner);
        }
    }
}

TEST_F(LineMeshBorderTest, TheWorkedSixByThreeBorderIsDrawnAsBuilt) {
    Sandbox map(1, {6, 3}, {1, 1}, {3, 3}, {2, 1});
    map.SetBlockLocked(0, false);
    map.Update();
    const Mesh& mesh = Drawn(map);
    const std::vector<int> triangles = mesh.get_triangles();
    ASSERT_EQ(mesh.get_vertexCount(), 32);
    ASSERT_EQ(triangles.size(), 48u);
    // Two triangles share the quad's corners 0 and 2. A quad takes 6 indices and 4 vertices, so
    // the fifth one starts at index 4 * 6 = 24 and vertex 4 * 4 = 16, which gives the same pattern
    // raised by 16.
    EXPECT_EQ(std::vector<int>(triangles.begin(), triangles.begin() + 6),
              (std::vector<int>{2, 1, 0, 3, 2, 0}));
    EXPECT_EQ(std::vector<int>(triangles.begin() + 24, triangles.begin() + 30),
              (std::vector<int>{18, 17, 16, 19, 18, 16}));
    // The first quad is the bar along the bottom edge of the block, from x = 0 to 3, widened by
    // 0.01 on all sides. The fifth, from vertex 16 on, is the upright bar along the left edge,
    // widened likewise.
    const std::vector<Vector3> corners = {
        {-0.01f, -0.01f, 0}, {3.01f, -0.01f, 0}, {3.01f, 0.01f, 0}, {-0.01f, 0.01f, 0}};
    for (size_t k = 0; k < corners.size(); ++k) {
        EXPECT_TRUE(mesh.get_vertices()[k].Equals(corners[k])) << "corner " << k;
        EXPECT_TRUE(mesh.get_vertices()[16 + k].Equals(std::vector<Vector3>{
            {-0.01f, -0.01f, 0}, {0.01f, -0.01f, 0}, {0.01f, 3.01f, 0}, {-0.01f, 3.01f, 0}}[k]))
            << "column corner " << k;
    }
    // The mesh in the scene must equal the border's own data exactly. The indices are copied into
    // a vector of int first so that the two can be compared.
    const BorderMesh& built = map.BorderRenderer()->Mesh();
    EXPECT_EQ(mesh.get_vertices(), built.Vertices);
    EXPECT_EQ(triangles, std::vector<int>(built.Indices.begin(), built.Indices.end()));
}

TEST_F(LineMeshBorderTest, ABorderPastSixteenBitVerticesIsDrawnWithThirtyTwoBitIndices) {
    // 2,500 blocks of 8 quads each: 80,000 vertices once all are unlocked.
    Sandbox map(1, {150, 150}, {1, 1}, {3, 3}, {1, 1});
    for (int i = 0; i < map.BlockNum(); ++i)
        map.SetBlockLocked(i, false);
    map.Update();
    ASSERT_EQ(Drawn(map).get_vertexCount(), 80000);
    EXPECT_EQ(Drawn(map).get_indexFormat(), IndexFormat::UInt32);
    // 2,500 blocks * 48 indices make 120,000. The last quad starts at vertex 80,000 - 4 = 79,996,
    // and its second triangle ends on that first corner. A 16-bit index stops at 65,535 and could
    // not hold it.
    const std::vector<int> triangles = Drawn(map).get_triangles();
    ASSERT_EQ(triangles.size(), 120000u);
    EXPECT_EQ(triangles.back(), 79996);

    // Only block 0 stays unlocked, so the index format has to go back to 16 bits when the mesh
    // shrinks.
    for (int i = 1; i < map.BlockNum(); ++i)
        map.SetBlockLocked(i, true);
    map.Update();
    EXPECT_EQ(Drawn(map).get_vertexCount(), 32);
    EXPECT_EQ(Drawn(map).get_indexFormat(), IndexFormat::UInt16);
}

TEST_F(LineMeshBorderTest, AMapWithoutTheLineMaterialFailsAndLeavesNothingInTheScene) {
    // Counted before the failed construction, so that an object left behind by the half-made map
    // would show as a difference.
    const size_t before = SceneObjectCount();
    LineMaterialBundle::TakeAway();
    try {
        Sandbox map(1, {6, 3}, {1, 1}, {3, 3}, {2, 1});
        ADD_FAILURE() << "made without its material";
    } catch (const Runtime::Exception& e) {
        EXPECT_EQ(e.Message(), "资源所在的包不存在. asset=Assets/Resource/Material/LineRenderMaterial.mat");
    }
    // Later tests in the process need the material too, and so does the last check here, which
    // shows that a map can be made again after the failure.
    LineMaterialBundle::Install();
    EXPECT_EQ(SceneObjectCount(), before);
    EXPECT_NO_THROW(Sandbox(1, {6, 3}, {1, 1}, {3, 3}, {2, 1}));
}

TEST_F(LineMeshBorderTest, DisposeDestroysTheBorderWithItsRenderer) {
    const size_t before = SceneObjectCount();
    Sandbox map(2, {6, 3}, {1, 1}, {3, 3}, {2, 1});
    map.SetBlockLocked(0, false);
    map.Update();
    // This shared pointer keeps the renderer object in memory after Dispose, so that its destroyed
    // state can still be asked for.
    const std::shared_ptr<LineMeshRenderer> renderer = map.BorderRenderer()->Renderer();
    EXPECT_EQ(SceneObjectCount(), before + 5);
    map.Dispose();
    EXPECT_EQ(SceneObjectCount(), before);
    EXPECT_TRUE(renderer->IsDestroyed());
    // Updating a disposed map must be harmless, even though its border is gone.
    EXPECT_NO_THROW(map.Update());
}

} // namespace
} // namespace Orrin
