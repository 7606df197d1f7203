/*
 * Checks how sprites get into and out of the tile maps of a Sandbox, through SetTile, ClearTile
 * and ClearTiles in their index, x and y, and coordinate forms. The terrain has one tile map per
 * layer, and each filled cell holds a tile object of its own that carries the sprite. That tile
 * object is kept when the cell gets another sprite and destroyed when the cell is cleared, given
 * another tile object or disposed with its layer, while the sprite itself survives. Destroys are
 * carried out by a PlayerLoop frame, so tests run one before asking whether an object is gone.
 */
#include "Sandbox/Renderer/TerrainRenderer.h"
#include "Engine/Loop/PlayerLoop.h"
#include "Engine/Math/Rect.h"
#include "Engine/Math/Vector3.h"
#include "Engine/Math/Vector3Int.h"
#include "Engine/Rendering/Grid.h"
#include "Engine/Rendering/Sprite.h"
#include "Engine/Rendering/Tilemap.h"
#include "Engine/Rendering/TilemapRenderer.h"
#include "Engine/Scene/Transform.h"
#include "EnginePrinters.h"
#include "Runtime/Exception.h"
#include "Sandbox/Renderer/TerrainRendererLayer.h"
#include "Sandbox/Renderer/TerrainRendererTile.h"
#include "Sandbox/Sandbox.h"
#include "SceneFixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Orrin {
namespace {

using Engine::Sprite;
using Engine::Vector2Int;
using Engine::Vector3;
using Engine::Vector3Int;

// Each call makes a new sprite, so comparing pointers is enough to tell one from another.
std::shared_ptr<Sprite> MakeSprite() {
    return Sprite::Create(nullptr, Engine::Rect(0, 0, 10, 10), {0.5f, 0.5f});
}

using TerrainSceneTest = SceneFixture;

// Two layers over six by three tiles of 2 by 1.5.
class TerrainTest : public SceneFixture {
protected:
    // Members are built before SetUp runs and destroyed after TearDown, so the map is created with
    // the layer names in force before this test's own reset.
    Sandbox map{2, {6, 3}, {2, 1.5f}, {3, 3}, {2, 1}};
    std::shared_ptr<Sprite> grass = MakeSprite();
    std::shared_ptr<Sprite> sand = MakeSprite();

    // The layer must be 0 or 1, and the map must not be disposed, as the layers are gone after
    // that.
    Engine::Tilemap& TileMap(int layer) const {
        return *map.TerrainRenderer()->Layers()[static_cast<size_t>(layer)]->TileMap();
    }
    // Counts both layers together, so a tile written to the wrong layer is noticed too.
    int UsedCells() const { return TileMap(0).GetUsedTilesCount() + TileMap(1).GetUsedTilesCount(); }
};

TEST_F(TerrainTest, LayersAreTileMapsOnTheTerrainGrid) {
    const TerrainRenderer& terrain = *map.TerrainRenderer();
    ASSERT_NE(terrain.Grid(), nullptr);
    EXPECT_EQ(terrain.GameObject()->GetComponent<Engine::Grid>(), terrain.Grid());
    // Grid cells have the size of the map's tiles, which makes a tile coordinate usable as a cell
    // coordinate.
    EXPECT_EQ(terrain.Grid()->get_cellSize(), Vector3(2, 1.5f, 0));
    for (const auto& layer : terrain.Layers()) {
        SCOPED_TRACE(layer->Index());
        ASSERT_NE(layer->TileMap(), nullptr);
        EXPECT_EQ(layer->GameObject()->GetComponent<Engine::Tilemap>(), layer->TileMap());
        EXPECT_EQ(layer->GameObject()->GetComponent<Engine::TilemapRenderer>(), layer->Renderer());
        EXPECT_EQ(layer->GameObject()->GetComponents(Engine::Tilemap::StaticType()).size(), 1u);
        // An anchor of one half puts the sprite in the middle of its cell instead of at the lower
        // left corner.
        EXPECT_EQ(layer->TileMap()->get_tileAnchor(), Vector3(0.5f, 0.5f, 0));
        EXPECT_EQ(layer->TileMap()->get_layoutGrid(), terrain.Grid());
    }
}

TEST_F(TerrainTest, SetTilePutsTheSpriteInTheCellOfItsLayerCentredOnTheTile) {
    // On a map six tiles wide, index 13 is (1, 2), as 1 + 2 * 6 = 13, and 17 is (5, 2), the last
    // tile.
    const struct {
        const char* form;
        int layer;
        Vector2Int cell;
        std::function<bool(Sandbox&, const std::shared_ptr<Sprite>&)> set;
    } cases[] = {
        {"index", 0, {1, 2}, [](Sandbox& m, const auto& s) { return m.SetTile(0, 13, s); }},
        {"x, y", 1, {5, 0}, [](Sandbox& m, const auto& s) { return m.SetTile(1, 5, 0, s); }},
        {"coord",
         1,
         {0, 2},
         [](Sandbox& m, const auto& s) {
             return m.SetTile(1, Vector2Int{0, 2}, s);
         }},
        {"last tile", 0, {5, 2}, [](Sandbox& m, const auto& s) { return m.SetTile(0, 17, s); }},
    };
    const float depths[] = {900.0f, 899.999f};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.form);
        ASSERT_TRUE(c.set(map, grass));
        const Vector3Int cell(c.cell.x, c.cell.y, 0);
        EXPECT_EQ(TileMap(c.layer).GetSprite(cell), grass);
        // With two layers, 1 - layer is the other one, which must stay empty at this cell.
        EXPECT_FALSE(TileMap(1 - c.layer).HasTile(cell));
        EXPECT_EQ(TileMap(c.layer).GetUsedTilesCount(), 1);
        EXPECT_EQ(map.TerrainRenderer()->Layers()[static_cast<size_t>(c.layer)]->Get(c.cell)->get_sprite(),
                  grass);

        Vector3 centre;
        ASSERT_TRUE(map.TileToPosition3D(c.cell, centre));
        // The tile map and the map's own arithmetic must agree on x and y: cell (1, 2) has its
        // centre at 1.5 * 2 = 3 and 2.5 * 1.5 = 3.75. The depth comes from the layer.
        const Vector3 drawn = TileMap(c.layer).GetCellCenterWorld(cell);
        EXPECT_FLOAT_EQ(drawn.x, centre.x);
        EXPECT_FLOAT_EQ(drawn.y, centre.y);
        EXPECT_FLOAT_EQ(drawn.z, depths[c.layer]);
        // Emptying the cell keeps the count of one tile true for the next case.
        EXPECT_TRUE(map.ClearTile(c.layer, c.cell));
    }
}

TEST_F(TerrainTest, SetTileRefusesABadLayerCellOrSpriteAndChangesNothing) {
    std::shared_ptr<Sprite> destroyed = MakeSprite();
    // The pointer stays non-null although its sprite is destroyed, so a plain null check would not
    // refuse it.
    Engine::Object::DestroyImmediate(destroyed, true);
    const struct {
        const char* what;
        std::function<bool(Sandbox&)> set;
    } cases[] = {
        {"layer -1", [&](Sandbox& m) { return m.SetTile(-1, 0, grass); }},
        {"layer LayerNum", [&](Sandbox& m) { return m.SetTile(2, 0, grass); }},
        {"index -1", [&](Sandbox& m) { return m.SetTile(0, -1, grass); }},
        {"index TileNum", [&](Sandbox& m) { return m.SetTile(0, 18, grass); }},
        {"x past the map", [&](Sandbox& m) { return m.SetTile(0, 6, 0, grass); }},
        {"y past the map",
         [&](Sandbox& m) {
             return m.SetTile(0, Vector2Int{0, 3}, grass);
         }},
        {"negative x", [&](Sandbox& m) { return m.SetTile(1, -1, 1, grass); }},
        {"no sprite", [&](Sandbox& m) { return m.SetTile(0, 0, nullptr); }},
        {"destroyed sprite",
         [&](Sandbox& m) {
             return m.SetTile(1, Vector2Int{0, 0}, destroyed);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_FALSE(c.set(map));
        // Counted after each case, so a call that returns false but still wrote a tile is caught.
        EXPECT_EQ(UsedCells(), 0);
    }
}

TEST_F(TerrainTest, ASecondSpriteKeepsTheCellsTileAndClearingDestroysIt) {
    ASSERT_TRUE(map.SetTile(1, 4, grass));
    const TerrainRenderer::Layer& layer = *map.TerrainRenderer()->Layers()[1];
    const std::shared_ptr<TerrainRenderer::Tile> tile = layer.Get({4, 0});
    ASSERT_NE(tile, nullptr);
    // Coordinate (4, 0) is index 4, so this reaches the cell filled above and swaps the sprite
    // inside the same tile object.
    ASSERT_TRUE(map.SetTile(1, Vector2Int{4, 0}, sand));
    EXPECT_EQ(layer.Get({4, 0}), tile);
    EXPECT_EQ(tile->get_sprite(), sand);
    EXPECT_EQ(TileMap(1).GetSprite({4, 0, 0}), sand);

    // Every cell holds its own tile object.
    ASSERT_TRUE(map.SetTile(0, 4, sand));
    ASSERT_TRUE(map.SetTile(1, 5, sand));
    // The same sprite in other cells must not share the tile object, or clearing one cell would
    // destroy the tile of another.
    EXPECT_NE(map.TerrainRenderer()->Layers()[0]->Get({4, 0}), tile);
    EXPECT_NE(layer.Get({5, 0}), tile);

    EXPECT_TRUE(map.ClearTile(1, 4, 0));
    EXPECT_EQ(layer.Get({4, 0}), nullptr);
    EXPECT_FALSE(TileMap(1).HasTile({4, 0, 0}));
    EXPECT_TRUE(TileMap(0).HasTile({4, 0, 0}));
    // The frame carries out the destroy that clearing asked for. Only the tile object goes; the
    // sprite is still used by other cells.
    Engine::PlayerLoop::RunFrame(0.0f);
    EXPECT_TRUE(tile->IsDestroyed());
    EXPECT_FALSE(sand->IsDestroyed());
}

TEST_F(TerrainTest, ALayerGivenAnotherTileForACellDestroysTheOneItHeld) {
    TerrainRenderer::Layer& layer = *map.TerrainRenderer()->Layers()[0];
    const std::shared_ptr<TerrainRenderer::Tile> first = TerrainRenderer::Tile::Create(grass);
    const std::shared_ptr<TerrainRenderer::Tile> second = TerrainRenderer::Tile::Create(sand);
    EXPECT_TRUE(layer.Set({2, 1}, first));
    // Giving the cell the tile it already holds must succeed as well.
    EXPECT_TRUE(layer.Set({2, 1}, first));
    EXPECT_TRUE(layer.Set({2, 1}, second));
    EXPECT_EQ(layer.Get({2, 1}), second);
    EXPECT_EQ(TileMap(0).GetSprite({2, 1, 0}), sand);
    Engine::PlayerLoop::RunFrame(0.0f);
    EXPECT_TRUE(first->IsDestroyed());
    EXPECT_FALSE(second->IsDestroyed());

    // After this the layer still answers Get with null, but it raises on Set and Clear.
    layer.Dispose();
    EXPECT_EQ(layer.Get({2, 1}), nullptr);
    EXPECT_THROW(layer.Set({2, 1}, first), Runtime::Exception);
    EXPECT_THROW(layer.Clear({2, 1}), Runtime::Exception);
}

TEST_F(TerrainTest, ClearTileAnswersForTheLayerAndCellWhetherOrNotTheCellHeldATile) {
    // Index 7 is (1, 1), as 1 + 1 * 6 = 7, so the index and coordinate rows below mean the same
    // cell.
    ASSERT_TRUE(map.SetTile(0, 7, grass));
    // The rows share one map and run in order, with usedAfter as the running count. The result
    // tells whether the layer and cell exist, not whether a tile was removed, so clearing the cell
    // again still gives true.
    const struct {
        const char* what;
        std::function<bool(Sandbox&)> clear;
        bool result;
        int usedAfter;
    } cases[] = {
        {"layer -1", [](Sandbox& m) { return m.ClearTile(-1, 7); }, false, 1},
        {"layer LayerNum", [](Sandbox& m) { return m.ClearTile(2, 7); }, false, 1},
        {"index TileNum", [](Sandbox& m) { return m.ClearTile(0, 18); }, false, 1},
        {"cell off the map",
         [](Sandbox& m) {
             return m.ClearTile(0, Vector2Int{1, -1});
         },
         false, 1},
        {"empty cell", [](Sandbox& m) { return m.ClearTile(0, 8); }, true, 1},
        {"other layer", [](Sandbox& m) { return m.ClearTile(1, 1, 1); }, true, 1},
        {"the tile",
         [](Sandbox& m) {
             return m.ClearTile(0, Vector2Int{1, 1});
         },
         true, 0},
        {"again", [](Sandbox& m) { return m.ClearTile(0, 7); }, true, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(c.clear(map), c.result);
        EXPECT_EQ(UsedCells(), c.usedAfter);
    }
}

TEST_F(TerrainTest, ClearTilesEmptiesTheCellOnEveryLayerAndIgnoresCellsOffTheMap) {
    for (int layer = 0; layer < 2; ++layer) {
        ASSERT_TRUE(map.SetTile(layer, 0, grass));
        ASSERT_TRUE(map.SetTile(layer, 17, grass));
    }
    // None of these cells is on the map, so the four tiles, two on each of two layers, must all
    // remain.
    map.ClearTiles(-1);
    map.ClearTiles(18);
    map.ClearTiles(6, 0);
    map.ClearTiles(Vector2Int{-1, 0});
    EXPECT_EQ(UsedCells(), 4);

    map.ClearTiles(0);
    EXPECT_FALSE(TileMap(0).HasTile({0, 0, 0}));
    EXPECT_FALSE(TileMap(1).HasTile({0, 0, 0}));
    map.ClearTiles(5, 2);
    EXPECT_EQ(UsedCells(), 0);
    // Only layer 1 is filled this time, so clearing also has to pass over a layer whose cell is
    // empty.
    ASSERT_TRUE(map.SetTile(1, 17, grass));
    map.ClearTiles(Vector2Int{5, 2});
    EXPECT_EQ(UsedCells(), 0);
}

TEST_F(TerrainSceneTest, AMapWithoutLayersTakesNoTile) {
    Sandbox map(0, {3, 3}, {1, 1}, {1, 1}, {1, 1});
    const std::shared_ptr<Sprite> sprite = MakeSprite();
    // The cell is valid, but with no layers even layer 0 is past the end. ClearTiles has no layer
    // to visit and does nothing.
    EXPECT_FALSE(map.SetTile(0, 0, sprite));
    EXPECT_FALSE(map.SetTile(0, 1, 1, sprite));
    EXPECT_FALSE(map.ClearTile(0, Vector2Int{0, 0}));
    EXPECT_NO_THROW(map.ClearTiles(0));
}

TEST_F(TerrainSceneTest, DisposeDestroysTheLayersWithTheTileObjectsInTheirCells) {
    const size_t before = SceneObjectCount();
    const std::shared_ptr<Sprite> sprite = MakeSprite();
    std::vector<std::shared_ptr<TerrainRenderer::Tile>> tiles;
    {
        Sandbox map(3, {4, 4}, {1, 1}, {2, 2}, {1, 1});
        // Six new objects: the root, the terrain, the border and three layers. Tile objects and
        // sprites are not game objects and do not count.
        EXPECT_EQ(SceneObjectCount(), before + 6);
        // Layer n takes indices n, n + 3, n + 6 and so on, which is 6, 5 and 5 tiles, so each of
        // the 16 cells is filled on exactly one layer.
        for (int layer = 0; layer < 3; ++layer)
            for (int index = layer; index < 16; index += 3) {
                ASSERT_TRUE(map.SetTile(layer, index, sprite));
                // Keeps each tile object reachable after Dispose. On a map four tiles wide, index
                // 6 is the cell (6 % 4, 6 / 4) = (2, 1).
                tiles.push_back(
                    map.TerrainRenderer()->Layers()[static_cast<size_t>(layer)]->Get({index % 4, index / 4}));
            }
        // Called inside the scope so that the count below shows the work of Dispose and not that
        // of the destructor.
        map.Dispose();
        EXPECT_EQ(SceneObjectCount(), before);
    }
    ASSERT_EQ(tiles.size(), 16u);
    for (const auto& tile : tiles) {
        ASSERT_NE(tile, nullptr);
        EXPECT_TRUE(tile->IsDestroyed());
    }
    EXPECT_FALSE(sprite->IsDestroyed());
}

TEST_F(TerrainTest, TileOperationsRaiseAfterDispose) {
    ASSERT_TRUE(map.SetTile(0, 0, grass));
    map.Dispose();
    // Bad layers, cells and sprites are among the calls because tile operations check for disposal
    // before their arguments. A cell lookup such as GetTile(-1) does it the other way round and
    // answers null.
    const std::function<void()> calls[] = {
        [&] { map.SetTile(0, 0, grass); },
        [&] { map.SetTile(0, 1, 1, grass); },
        [&] {
            map.SetTile(0, Vector2Int{1, 1}, grass);
        },
        [&] { map.SetTile(-1, 99, nullptr); },
        [&] { map.ClearTile(0, 0); },
        [&] { map.ClearTile(0, 1, 1); },
        [&] {
            map.ClearTile(0, Vector2Int{1, 1});
        },
        [&] { map.ClearTiles(0); },
        [&] { map.ClearTiles(-1, -1); },
        [&] {
            map.ClearTiles(Vector2Int{1, 1});
        },
    };
    for (size_t i = 0; i < std::size(calls); ++i) {
        SCOPED_TRACE(i);
        try {
            calls[i]();
            // Reached only if the call returned normally, which would otherwise pass unnoticed.
            ADD_FAILURE() << "no error";
        } catch (const Runtime::Exception& e) {
            EXPECT_EQ(e.Message(), "Sandbox is disposed");
            EXPECT_EQ(e.Kind(), Runtime::ExceptionKind::ObjectDisposed);
        }
    }
}

TEST_F(TerrainTest, AViewRaisesOnceDisposed) {
    // A second view of the same map, with layers and tiles of its own beside those of the map's
    // renderer.
    TerrainRenderer view(map);
    ASSERT_TRUE(view.SetTile(0, 0, grass));
    view.Dispose();
    // Disposing cuts the view's link to the map and drops its layers, so later tile operations on
    // it raise although the map is still in use.
    EXPECT_EQ(view.Sandbox(), nullptr);
    EXPECT_TRUE(view.Layers().empty());
    EXPECT_THROW(view.SetTile(0, 0, grass), Runtime::Exception);
    EXPECT_THROW(view.ClearTile(0, 0), Runtime::Exception);
    EXPECT_THROW(view.ClearTiles(0), Runtime::Exception);
    // The map's own view is untouched.
    EXPECT_TRUE(map.SetTile(0, 0, grass));
}

} // namespace
} // namespace Orrin
