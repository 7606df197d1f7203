/*
 * Holds one layer's tile objects in an engine tile map and controls how long they live. Set and
 * Clear both look up the old tile object, change the cell, refresh it and only then destroy the
 * old object, so the cell never refers to a destroyed one. Dispose empties the whole layer, and a
 * null tile map afterwards marks it as disposed.
 */
#include "Sandbox/Renderer/TerrainRendererLayer.h"

#include "Engine/Math/Vector3.h"
#include "Engine/Math/Vector3Int.h"
#include "Foundation/OrrinObject.h"
#include "Runtime/Exception.h"
#include "Runtime/Format.h"
#include "Sandbox/Foundation/SandboxConst.h"

namespace Orrin {

namespace {

// Tiles are stored at z 0, so every lookup must go through the same conversion to find them.
Engine::Vector3Int CellOf(Engine::Vector2Int coord) {
    return {coord.x, coord.y, 0};
}

// Dispose resets the tile map pointer, so null here means disposed; the raise replaces a null
// dereference.
Engine::Tilemap& LiveTileMap(const std::shared_ptr<Engine::Tilemap>& tileMap) {
    if (!tileMap)
        throw Runtime::Exception("TerrainRenderer.Layer is disposed", Runtime::ExceptionKind::ObjectDisposed);
    return *tileMap;
}

} // namespace

TerrainRenderer::Layer::Layer(TerrainRenderer& owner, int index) : index_(index), owner_(&owner) {
    gameObject_ = Engine::GameObject::Create(Runtime::Format("Layer_{0}", index));
    // Under "Terrain" before anything can fail, so that destroying the root takes the object along.
    const std::shared_ptr<Engine::Transform>& transform = gameObject_->get_transform();
    transform->SetParent(owner.Transform(), true);
    gameObject_->set_layer(SandboxConst::Layer());
    transform->set_localPosition(Engine::Vector3(
        0.0f, 0.0f, SandboxConst::GetTerrainRendererDepth(Runtime::CheckNotNull(owner.Sandbox()), index)));
    tileMap_ = gameObject_->AddComponent<Engine::Tilemap>();
    // The anchor counts in cells: tile (2, 3) is drawn around 2.5 cells across and 3.5 cells up.
    tileMap_->set_tileAnchor(Engine::Vector3(0.5f, 0.5f, 0.0f));
    renderer_ = gameObject_->AddComponent<Engine::TilemapRenderer>();
}

std::shared_ptr<Engine::Transform> TerrainRenderer::Layer::Transform() const {
    return gameObject_ ? gameObject_->get_transform() : nullptr;
}

// Gives null after disposal instead of raising, and also for a cell whose tile is of another
// class.
std::shared_ptr<TerrainRenderer::Tile> TerrainRenderer::Layer::Get(Engine::Vector2Int coord) const {
    if (!tileMap_)
        return nullptr;
    return std::dynamic_pointer_cast<TerrainRenderer::Tile>(tileMap_->GetTile(CellOf(coord)));
}

bool TerrainRenderer::Layer::Set(Engine::Vector2Int coord, std::shared_ptr<TerrainRenderer::Tile> tile) {
    Engine::Tilemap& tileMap = LiveTileMap(tileMap_);
    // Must be read before SetTile replaces it, or the old tile object could no longer be found and
    // destroyed.
    const std::shared_ptr<TerrainRenderer::Tile> previous = Get(coord);
    tileMap.SetTile(CellOf(coord), tile);
    // A retained tile map redraws a cell only when told, also when its tile object shows a new sprite.
    tileMap.RefreshTile(CellOf(coord));
    // The same object comes back when the caller only changed its sprite; destroying it then would
    // take away the tile just shown.
    if (previous && previous != tile)
        previous->Dispose();
    return true;
}

void TerrainRenderer::Layer::Clear(Engine::Vector2Int coord) {
    Engine::Tilemap& tileMap = LiveTileMap(tileMap_);
    const std::shared_ptr<TerrainRenderer::Tile> tile = Get(coord);
    if (!tile)
        return;
    tileMap.SetTile(CellOf(coord), nullptr);
    tileMap.RefreshTile(CellOf(coord));
    tile->Dispose();
}

// Can be called again: the pointers are reset at the end and both uses of them are guarded.
void TerrainRenderer::Layer::Dispose() {
    if (tileMap_) {
        // The tile objects are destroyed while the cells still name them, because ClearAllTiles
        // drops those references.
        for (const Engine::Vector3Int& cell : tileMap_->GetUsedCells()) {
            if (auto tile = std::dynamic_pointer_cast<TerrainRenderer::Tile>(tileMap_->GetTile(cell)))
                tile->Dispose();
        }
        tileMap_->ClearAllTiles();
    }
    if (gameObject_)
        OrrinObject::Destroy(gameObject_);
    owner_ = nullptr;
    tileMap_.reset();
    renderer_.reset();
    gameObject_.reset();
}

} // namespace Orrin
