/*
 * Creates the sample map through the component registry, by name as templates do, and checks its
 * size, tiles and lifetime. Registration has to come before the lookup, and a frame runs before
 * the map is read. A second frame follows Destroy, after which the map must be disposed.
 */
#include "LineMaterialBundle.h"
#include "SceneFixture.h"

#include "Sandbox/Data/SandboxBlock.h"
#include "Sandbox/Renderer/TerrainRenderer.h"
#include "Sandbox/Renderer/TerrainRendererLayer.h"
#include "Sandbox/Sandbox.h"
#include "Sandbox/SandboxComponentTypes.h"
#include "Sandbox/TestGridMap.h"

#include "Engine/Rendering/Sprite.h"
#include "Engine/Rendering/Tilemap.h"
#include "Engine/Scene/ComponentTypes.h"

#include <gtest/gtest.h>

namespace Orrin {

using TestGridMapTest = SceneFixture;

// The sample map: 81 x 81 tiles in 729 blocks, every tile grass from the resource manager, every block
// open; it goes with its component.
TEST_F(TestGridMapTest, TheSampleMapIsGrassEverywhereAndOpen) {
    SandboxComponentTypes::Register();
    auto go = Engine::GameObject::Create("Samples");
    const Engine::ComponentTypes::Entry* entry = Engine::ComponentTypes::FindByName("TestGridMap");
    ASSERT_TRUE(entry) << "templates reach the component by its name";
    auto sample = std::dynamic_pointer_cast<TestGridMap>(go->AddComponent(*entry->type));
    ASSERT_TRUE(sample);
    Engine::PlayerLoop::RunFrame(0.02f);

    // This pointer outlives the component, so the map can still be asked about its disposal at the
    // end.
    std::shared_ptr<Sandbox> map = sample->Map();
    ASSERT_TRUE(map);
    EXPECT_EQ(map->TileNum(), 81 * 81);
    // 6561 tiles in 729 blocks make 9 tiles a block, and 729 blocks in 81 sections make 9 blocks a
    // section.
    EXPECT_EQ(map->BlockNum(), 729);
    EXPECT_EQ(map->SectionNum(), 81);
    for (const SandboxBlock& block : *map->Blocks())
        EXPECT_FALSE(block.IsLocked()) << block.Index();
    Engine::Tilemap& tiles = *map->TerrainRenderer()->Layers()[0]->TileMap();
    EXPECT_EQ(tiles.GetUsedTilesCount(), 81 * 81);
    // Opposite corners, so a shifted or short fill shows at one of them.
    for (Engine::Vector3Int cell : {Engine::Vector3Int(0, 0, 0), Engine::Vector3Int(80, 80, 0)}) {
        auto sprite = tiles.GetSprite(cell);
        ASSERT_TRUE(sprite);
        EXPECT_EQ(sprite->get_rect().width, 16);
        EXPECT_EQ(sprite->get_rect().height, 8);
    }

    Engine::Object::Destroy(go);
    Engine::PlayerLoop::RunFrame(0.02f);
    EXPECT_TRUE(map->IsDisposed());
}

} // namespace Orrin
