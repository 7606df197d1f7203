/*
 * Drives the Sandbox map from Lua, then checks the result in the script itself or in the engine's
 * scene objects. The material bundle and the asset tables must be in place before a script calls
 * Sandbox.New, because the map's border needs that material. Chunks of one test share the map
 * through the Lua global `map`, while the C++ side finds it by the name of its root object. A
 * changed block lock reaches the border mesh only at the next Update, whereas tiles show in the
 * tilemaps without one.
 */
#include "BindingFixture.h"

#include "Config/AssetConfig.h"
#include "Corlib/FileSystem/FileSystem.h"
#include "Foundation/LayerID.h"
#include "Foundation/SceneLayer.h"
#include "Graphics/LineMeshRenderer.h"
#include "Manager/Resource/ResourceManager.h"

#include "Engine/Assets/AssetBundleBuilder.h"
#include "Engine/Core/Application.h"
#include "Engine/Math/Vector3Int.h"
#include "Engine/Rendering/Mesh.h"
#include "Engine/Rendering/Sprite.h"
#include "Engine/Rendering/Tilemap.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/LayerMask.h"
#include "Engine/Scene/Transform.h"
#include "Runtime/Format.h"
#include "Runtime/Value.h"
#include "TempDirectory.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <string>

using BindingTest::BindingFixture;

namespace {

// The map's border needs the line material, which the resource manager loads from a bundle as after the
// host's start-up; each test gets its own bundle and leaves the manager, the asset tables and the file
// system as it found them.
class SandboxBindingTest : public BindingFixture {
protected:
    // Builds the bundle on disk first, then the tables that lead to it, and starts the resource
    // manager last, so that it starts with both in place.
    void SetUp() override {
        BindingFixture::SetUp();
        ResetLayers();
        const std::filesystem::path folder = directory_ / "line";
        std::filesystem::create_directories(folder);
        // The address is formatted from the manager's and the renderer's own constants, so the
        // bundle's entry and the asset table's key below stay equal to each other if either
        // constant changes.
        const std::string address =
            Runtime::Format(Orrin::ResourceManager::ADDRESS_FORMAT, Orrin::LineMeshRenderer::MATERIAL_NAME);
        // The stream is a temporary, closed at the end of this statement, so the whole text is on
        // disk before Pack reads the folder.
        std::ofstream(folder / "bundle.json")
            << R"({"assets": {")" << address
            << R"(": {"type": "Material", "shader": "Unlit/Color", "colors": {"_Color": [1, 1, 0, 1]}}}})";
        Engine::AssetBundleBuilder::Pack(folder.string(), directory_ / "line.bundle", "line");

        // Remembers whether the file system was already running, so that TearDown shuts it down
        // only if this test started it.
        ownsFileSystem_ = !Core::FileSystem::IsInit();
        if (ownsFileSystem_)
            Core::FileSystem::Init();
        auto bundle = std::make_shared<Orrin::AssetConfig::Bundle>();
        bundle->Name = "line";
        bundle->Path = directory_ / "line.bundle";
        auto bundles = Orrin::AssetConfig::CreateBundles();
        // The name "line" ties the two tables together: the asset table maps the address to
        // "line", and this table maps "line" to the bundle and its path.
        bundles->Set(Runtime::Value(std::string("line")), Runtime::Value::From(bundle));
        auto assets = Orrin::AssetConfig::CreateAssets();
        assets->Set(Runtime::Value(address), Runtime::Value(std::string("line")));
        Orrin::AssetConfig::SetBundles(std::move(bundles));
        Orrin::AssetConfig::SetAssets(std::move(assets));
        Orrin::ResourceManager::Init();
    }

    // The manager is reset before the tables are cleared, and the file system closes after both.
    // The bundle's directory is a member of the fixture, so it outlives these steps.
    void TearDown() override {
        BindingFixture::TearDown();
        Orrin::ResourceManager::Reset();
        Orrin::AssetConfig::SetBundles(nullptr);
        Orrin::AssetConfig::SetAssets(nullptr);
        if (ownsFileSystem_)
            Core::FileSystem::Shutdown();
        ResetLayers();
    }

    // LayerID and SceneLayer keep the numbers of their first lookup, so resetting the engine's
    // names alone would leave old numbers behind. It runs before and after a test, so layers
    // neither come in from other tests nor leak out to them.
    static void ResetLayers() {
        Engine::LayerMask::ResetLayerNames();
        Orrin::LayerID::Reset();
        Orrin::SceneLayer::Reset();
    }

    // The map's root object that a script made, found in the scene.
    static std::shared_ptr<Engine::GameObject> MapRoot() { return Engine::GameObject::Find("Sandbox"); }

    // Follows the child path under the root, for example "Terrain/Layer_1" for layer 1. Null means
    // that the root, the child or its tilemap is missing.
    static std::shared_ptr<Engine::Tilemap> TerrainLayer(int layer) {
        auto root = MapRoot();
        if (!root)
            return nullptr;
        auto found = root->get_transform()->Find(Runtime::Format("Terrain/Layer_{0}", layer));
        return found ? found->get_gameObject()->GetComponent<Engine::Tilemap>() : nullptr;
    }

    // Gives -1 when the root, the border object, its renderer or the mesh is missing, and 0 for a
    // mesh that is there but empty. A test that expects 0 therefore also proves that the border
    // was built.
    static int BorderVertexCount() {
        auto root = MapRoot();
        auto border = root ? root->get_transform()->Find("BorderRenderer") : nullptr;
        auto renderer = border ? border->get_gameObject()->GetComponent<Orrin::LineMeshRenderer>() : nullptr;
        return renderer && renderer->GetMesh() ? renderer->GetMesh()->get_vertexCount() : -1;
    }

private:
    TempDirectory directory_;
    bool ownsFileSystem_ = false;
};

TEST_F(SandboxBindingTest, TheWorkedMapAnswersEveryDimensionAndConversion) {
    ScriptFile("sandbox_conversions");
}

TEST_F(SandboxBindingTest, ArgumentsAreCheckedByCountAndKind) {
    ScriptFile("sandbox_arguments");
}

TEST_F(SandboxBindingTest, CellsBeyondTheLastWholeBlockOrSectionRaiseClearErrors) {
    ScriptFile("sandbox_partial");
}

// The root's two children are "Terrain" and "BorderRenderer"; the layers sit one level lower and
// so do not add to childCount. Layers count from 0, so a map of two has Layer_0 and Layer_1 but no
// Layer_2.
TEST_F(SandboxBindingTest, TheRootObjectHoldsTheTerrainLayersAndTheBorder) {
    Script(R"(
        map = Sandbox.New(2, Vector2Int(10, 6), Vector2(2, 2), Vector2Int(4, 4), Vector2Int(2, 1))
        local root = map.GameObject
        assert(root ~= nil and root.name == "Sandbox" and root == GameObject.Find("Sandbox"))
        assert(map.Transform == root.transform and map.Transform.childCount == 2)
        assert(map.Transform:Find("Terrain/Layer_0") ~= nil and map.Transform:Find("Terrain/Layer_1") ~= nil)
        assert(map.Transform:Find("BorderRenderer") ~= nil)
    )");
    EXPECT_NE(TerrainLayer(1), nullptr);
    EXPECT_EQ(TerrainLayer(2), nullptr);
    EXPECT_EQ(BorderVertexCount(), 0) << "every block starts locked";
}

TEST_F(SandboxBindingTest, UpdateRebuildsTheBorderOfTheUnlockedBlocksOnly) {
    // A 4 by 4 block has five row and five column lines, each a quad of four vertices.
    constexpr int PER_BLOCK = 40;
    // Blocks of 4 by 4 fit into 10 by 6 cells twice across and once down, which gives block 0 at
    // (0, 0) and block 1 at (1, 0).
    Script(R"(
        map = Sandbox.New(1, Vector2Int(10, 6), Vector2(2, 2), Vector2Int(4, 4), Vector2Int(2, 1))
        map:SetBlockLocked(0, false)
    )");
    EXPECT_EQ(BorderVertexCount(), 0) << "nothing changes before Update";
    Script("map:Update()");
    EXPECT_EQ(BorderVertexCount(), PER_BLOCK);
    // The blocks are neighbours, yet the count is 80: each brings its full 40 vertices, and the
    // line along their common edge is not merged.
    Script("map:SetBlockLocked(Vector2Int(1, 0), false); map:Update()");
    EXPECT_EQ(BorderVertexCount(), 2 * PER_BLOCK);
    // Locks the blocks by coordinates and by index, the opposite way round from how they were
    // unlocked, so both forms must name the same block.
    Script("map:SetBlockLocked(0, 0, true); map:SetBlockLocked(1, true); map:Update()");
    EXPECT_EQ(BorderVertexCount(), 0);
    // A notice that repeats the state the block already has leaves the border empty.
    Script("map:NotifyBlockLockedChanged(0, true); map:Update()");
    EXPECT_EQ(BorderVertexCount(), 0);
}

TEST_F(SandboxBindingTest, SetTilePutsASpriteIntoATerrainCellAndClearTileTakesItAway) {
    // The cell may be given as an index, as x and y, or as a Vector2Int. A layer or cell outside
    // the map gives false, such as index 60 where 10 * 6 cells end at 59, while a wrong kind or
    // count of arguments raises an error. The nil case needs its own n, because # would leave out
    // the trailing nil and the call would have only two arguments.
    Script(R"(
        local V2I = Vector2Int
        map = Sandbox.New(2, V2I(10, 6), Vector2(2, 2), V2I(4, 4), V2I(2, 1))
        sprite = Sprite.Create(nil, Rect(0, 0, 2, 2), Vector2(0.5, 0.5), 1)
        other = Sprite.Create(nil, Rect(0, 0, 2, 2), Vector2(0.5, 0.5), 2)
        local cases = {
            {{0, 0, sprite}, true},
            {{1, 9, 5, other}, true},
            {{0, V2I(3, 2), sprite}, true},
            {{0, 1, nil, n = 3}, false},
            {{2, 0, sprite}, false},
            {{-1, 0, sprite}, false},
            {{0, 60, sprite}, false},
            {{0, 10, 0, sprite}, false},
            {{0, V2I(0, 6), sprite}, false},
        }
        for i, case in ipairs(cases) do
            local args = case[1]
            assert(map:SetTile(table.unpack(args, 1, args.n or #args)) == case[2], "case " .. i)
        end
        fails("Argument missmatch.", function() return map:SetTile(0, 0, 5) end)
        fails("Argument missmatch.", function() return map:SetTile(0, 0, map) end)
        fails("Argument missmatch.", function() return map:SetTile(0, 0) end)
    )");
    auto layer0 = TerrainLayer(0);
    auto layer1 = TerrainLayer(1);
    ASSERT_NE(layer0, nullptr);
    ASSERT_NE(layer1, nullptr);
    ASSERT_NE(layer0->GetSprite({0, 0, 0}), nullptr);
    ASSERT_NE(layer0->GetSprite({3, 2, 0}), nullptr);
    ASSERT_NE(layer1->GetSprite({9, 5, 0}), nullptr);
    // The scale tells the two sprites apart: `sprite` has 1 pixel per unit and `other` has 2.
    EXPECT_FLOAT_EQ(layer1->GetSprite({9, 5, 0})->get_pixelsPerUnit(), 2.0f);
    EXPECT_EQ(layer0->GetSprite({1, 0, 0}), nullptr) << "a nil sprite puts nothing";
    EXPECT_EQ(layer0->GetUsedTilesCount(), 2);

    // Replacing the sprite at (3, 2) adds no tile, and clearing an already empty cell still
    // returns true. ClearTiles takes no layer, and it empties (9, 5) on layer 1.
    Script(R"(
        assert(map:SetTile(0, 3, 2, other) == true, "the cell's tile takes the new sprite")
        assert(map:ClearTile(0, 0) == true and map:ClearTile(0, 0) == true)
        map:ClearTiles(Vector2Int(9, 5))
    )");
    EXPECT_FLOAT_EQ(layer0->GetSprite({3, 2, 0})->get_pixelsPerUnit(), 2.0f);
    EXPECT_EQ(layer0->GetSprite({0, 0, 0}), nullptr);
    EXPECT_EQ(layer1->GetSprite({9, 5, 0}), nullptr);
    // Two tiles were in use on this layer; the one at (0, 0) is gone and the replaced one at (3,
    // 2) remains.
    EXPECT_EQ(layer0->GetUsedTilesCount(), 1);
}

TEST_F(SandboxBindingTest, AfterDisposeOnlyTheStoredDimensionsAndPureConversionsAnswer) {
    ScriptFile("sandbox_dispose");
    // A frame runs before the lookup, so a destruction put off until the frame's end has taken
    // effect by then.
    Engine::Application::RunFrame(0.0f);
    EXPECT_EQ(MapRoot(), nullptr) << "the root object and its children are destroyed";
}

TEST_F(SandboxBindingTest, DroppingTheScriptObjectLeavesTheMapInTheScene) {
    // The map is local here, so nothing in the script refers to it after the nil. Lua runs an
    // object's finalizer in one collection and frees its memory in a later one, hence the two
    // calls.
    Script(R"(
        local map = Sandbox.New(1, Vector2Int(4, 4), Vector2(1, 1), Vector2Int(2, 2), Vector2Int(2, 2))
        map = nil
        collectgarbage("collect")
        collectgarbage("collect")
    )");
    Engine::Application::RunFrame(0.0f);
    EXPECT_NE(MapRoot(), nullptr) << "only Dispose takes the map's objects away";
}

} // namespace
