#pragma once

#include "Engine/Math/Vector2Int.h"
#include "Engine/Rendering/Tilemap.h"
#include "Engine/Rendering/TilemapRenderer.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/Transform.h"
#include "Sandbox/Renderer/TerrainRenderer.h"
#include "Sandbox/Renderer/TerrainRendererTile.h"

#include <memory>

namespace Orrin {

// One terrain layer: the object "Layer_{i}" with its tile map and renderer. The layer owns the tile
// objects in its cells: clearing a cell destroys its tile object, and so does disposing the layer.
class TerrainRenderer::Layer {
public:
    Layer(TerrainRenderer& owner, int index);
    Layer(const Layer&) = delete;
    Layer& operator=(const Layer&) = delete;

    int Index() const { return index_; }
    // None after Dispose.
    TerrainRenderer* Owner() const { return owner_; }
    const std::shared_ptr<Engine::Tilemap>& TileMap() const { return tileMap_; }
    const std::shared_ptr<Engine::TilemapRenderer>& Renderer() const { return renderer_; }
    const std::shared_ptr<Engine::GameObject>& GameObject() const { return gameObject_; }
    std::shared_ptr<Engine::Transform> Transform() const;
    const Orrin::Sandbox* Sandbox() const { return owner_ ? owner_->Sandbox() : nullptr; }

    // The tile object in the cell, or none.
    std::shared_ptr<TerrainRenderer::Tile> Get(Engine::Vector2Int coord) const;
    // Puts the tile object in the cell, which then owns it; a tile object the cell held before is
    // destroyed unless it is the same one.
    bool Set(Engine::Vector2Int coord, std::shared_ptr<TerrainRenderer::Tile> tile);
    // Empties the cell and destroys its tile object; an empty cell is left as it is.
    void Clear(Engine::Vector2Int coord);

    // Destroys the tile objects in the cells and the layer's object; Set and Clear raise afterwards.
    void Dispose();

private:
    int index_;
    TerrainRenderer* owner_;
    std::shared_ptr<Engine::Tilemap> tileMap_;
    std::shared_ptr<Engine::TilemapRenderer> renderer_;
    std::shared_ptr<Engine::GameObject> gameObject_;
};

} // namespace Orrin
