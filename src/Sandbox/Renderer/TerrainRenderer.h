#pragma once

#include "Engine/Math/Vector2Int.h"
#include "Engine/Rendering/Grid.h"
#include "Engine/Rendering/Sprite.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/Transform.h"
#include "Foundation/Disposable.h"

#include <memory>
#include <vector>

namespace Orrin {

class Sandbox;

// The terrain view of a map: the object "Terrain" under the map's root, with a grid whose cells are the
// map's tiles, and under it one object "Layer_{i}" per terrain layer, each a tile map in the terrain
// engine layer at its layer's depth, so that a higher layer draws in front. A tile (x, y) is the cell
// (x, y, 0) of every layer, drawn centred on the tile's centre.
//
// A bad layer, a cell off the map or a missing sprite gives false and changes nothing; every tile
// operation raises once the view is disposed.
class TerrainRenderer : public Disposable {
    ORRIN_OBJECT_TYPE(TerrainRenderer)
public:
    class Layer;
    class Tile;

    explicit TerrainRenderer(const Orrin::Sandbox& sandbox);
    TerrainRenderer(const TerrainRenderer&) = delete;
    TerrainRenderer& operator=(const TerrainRenderer&) = delete;
    ~TerrainRenderer() override;

    // None after Dispose.
    const Orrin::Sandbox* Sandbox() const { return sandbox_; }
    const std::shared_ptr<Engine::GameObject>& GameObject() const { return gameObject_; }
    std::shared_ptr<Engine::Transform> Transform() const;
    const std::shared_ptr<Engine::Grid>& Grid() const { return grid_; }
    const std::vector<std::unique_ptr<Layer>>& Layers() const { return layers_; }

    // The cell's tile object takes the sprite, or a new one is made for an empty cell.
    bool SetTile(int layer, Engine::Vector2Int coord, const std::shared_ptr<Engine::Sprite>& sprite);
    bool SetTile(int layer, int index, const std::shared_ptr<Engine::Sprite>& sprite);
    // True also for an empty cell; the cell's tile object is destroyed.
    bool ClearTile(int layer, Engine::Vector2Int coord);
    bool ClearTile(int layer, int index);
    bool ClearTile(int layer, int x, int y);
    // The cell on every layer; a cell off the map is ignored.
    void ClearTiles(Engine::Vector2Int coord);
    void ClearTiles(int index);
    void ClearTiles(int x, int y);

    void Update() {}

protected:
    // Destroys every layer with its tile objects, then "Terrain".
    void OnDispose() override;

private:
    void ThrowIfDisposed() const;
    bool IsOnMap(Engine::Vector2Int coord) const;
    bool IndexToCoord(int index, Engine::Vector2Int& coord) const;
    Layer* FindLayer(int layer, Engine::Vector2Int coord) const;

    const Orrin::Sandbox* sandbox_;
    std::shared_ptr<Engine::GameObject> gameObject_;
    std::shared_ptr<Engine::Grid> grid_;
    std::vector<std::unique_ptr<Layer>> layers_;
};

} // namespace Orrin
