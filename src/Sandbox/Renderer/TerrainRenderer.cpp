/*
 * Routes tile changes on a map to the layer that holds the cell. Every public change first checks
 * for disposal, then resolves an index to a coordinate where needed, then finds the layer, and
 * only then touches a tile. The overloads taking an index or x and y end in the coordinate
 * overloads, so the bounds rules live in IsOnMap and FindLayer. The map is held by plain pointer
 * and must outlive this view until it is disposed.
 */
#include "Sandbox/Renderer/TerrainRenderer.h"

#include "Engine/Math/Vector3.h"
#include "Foundation/OrrinObject.h"
#include "Runtime/Exception.h"
#include "Sandbox/Foundation/SandboxHelper.h"
#include "Sandbox/Renderer/TerrainRendererLayer.h"
#include "Sandbox/Renderer/TerrainRendererTile.h"
#include "Sandbox/Sandbox.h"

namespace Orrin {

ORRIN_DEFINE_OBJECT_TYPE(TerrainRenderer, "TerrainRenderer", Disposable)

TerrainRenderer::TerrainRenderer(const Orrin::Sandbox& sandbox) : sandbox_(&sandbox) {
    gameObject_ = Engine::GameObject::Create("Terrain");
    gameObject_->get_transform()->SetParent(Runtime::CheckNotNull(sandbox.GameObject()).get_transform(),
                                            true);
    grid_ = gameObject_->AddComponent<Engine::Grid>();
    grid_->set_cellSize(Engine::Vector3(sandbox.TileSize().x, sandbox.TileSize().y, 0.0f));
    // A layer's constructor parents itself under Transform() and reads its depth through
    // Sandbox(), so both must be set by now. A layer's position in the vector is its index.
    layers_.reserve(static_cast<size_t>(sandbox.LayerNum()));
    for (int i = 0; i < sandbox.LayerNum(); ++i)
        layers_.push_back(std::make_unique<Layer>(*this, i));
}

// Defined here, where Layer is a complete type, as destroying the unique_ptrs in layers_ requires.
TerrainRenderer::~TerrainRenderer() = default;

std::shared_ptr<Engine::Transform> TerrainRenderer::Transform() const {
    return gameObject_ ? gameObject_->get_transform() : nullptr;
}

void TerrainRenderer::ThrowIfDisposed() const {
    if (IsDisposed())
        throw Runtime::Exception("TerrainRenderer is disposed", Runtime::ExceptionKind::ObjectDisposed);
}

// Reads sandbox_, which is null after disposal, so callers run ThrowIfDisposed first. On a map of
// 20 by 10 tiles, (19, 9) is the last valid cell and (20, 0) is off the map.
bool TerrainRenderer::IsOnMap(Engine::Vector2Int coord) const {
    const Engine::Vector2Int nums = sandbox_->TileNums();
    return coord.x >= 0 && coord.y >= 0 && coord.x < nums.x && coord.y < nums.y;
}

bool TerrainRenderer::IndexToCoord(int index, Engine::Vector2Int& coord) const {
    return SandboxHelper::IndexToCoord(index, sandbox_->TileNums(), coord);
}

// Gives null for a bad layer or a cell off the map, so one null check in the callers covers both.
TerrainRenderer::Layer* TerrainRenderer::FindLayer(int layer, Engine::Vector2Int coord) const {
    if (layer < 0 || !IsOnMap(coord) || layer >= static_cast<int>(layers_.size()))
        return nullptr;
    return layers_[static_cast<size_t>(layer)].get();
}

bool TerrainRenderer::SetTile(int layer, Engine::Vector2Int coord,
                              const std::shared_ptr<Engine::Sprite>& sprite) {
    ThrowIfDisposed();
    Layer* target = FindLayer(layer, coord);
    if (target == nullptr || !Engine::Object::IsAlive(sprite))
        return false;
    // An occupied cell keeps its tile object and only swaps the sprite. It still goes through Set,
    // which refreshes the cell; without that the new sprite would not show.
    if (std::shared_ptr<Tile> tile = target->Get(coord)) {
        tile->SetSprite(sprite);
        return target->Set(coord, std::move(tile));
    }
    return target->Set(coord, Tile::Create(sprite));
}

bool TerrainRenderer::SetTile(int layer, int index, const std::shared_ptr<Engine::Sprite>& sprite) {
    ThrowIfDisposed();
    Engine::Vector2Int coord;
    return IndexToCoord(index, coord) && SetTile(layer, coord, sprite);
}

bool TerrainRenderer::ClearTile(int layer, Engine::Vector2Int coord) {
    ThrowIfDisposed();
    Layer* target = FindLayer(layer, coord);
    if (target == nullptr)
        return false;
    target->Clear(coord);
    return true;
}

bool TerrainRenderer::ClearTile(int layer, int index) {
    ThrowIfDisposed();
    Engine::Vector2Int coord;
    return IndexToCoord(index, coord) && ClearTile(layer, coord);
}

bool TerrainRenderer::ClearTile(int layer, int x, int y) {
    return ClearTile(layer, Engine::Vector2Int(x, y));
}

// The map check is made once here, because Layer::Clear does not check bounds itself.
void TerrainRenderer::ClearTiles(Engine::Vector2Int coord) {
    ThrowIfDisposed();
    if (!IsOnMap(coord))
        return;
    for (const auto& layer : layers_)
        layer->Clear(coord);
}

void TerrainRenderer::ClearTiles(int index) {
    ThrowIfDisposed();
    Engine::Vector2Int coord;
    if (IndexToCoord(index, coord))
        ClearTiles(coord);
}

void TerrainRenderer::ClearTiles(int x, int y) {
    ClearTiles(Engine::Vector2Int(x, y));
}

// The layers go first, while their tile maps can still be read for the tile objects to destroy.
// The pointers are dropped afterwards, so the accessors give none from then on.
void TerrainRenderer::OnDispose() {
    for (const auto& layer : layers_)
        layer->Dispose();
    OrrinObject::Destroy(gameObject_);
    sandbox_ = nullptr;
    gameObject_.reset();
    grid_.reset();
    layers_.clear();
}

} // namespace Orrin
