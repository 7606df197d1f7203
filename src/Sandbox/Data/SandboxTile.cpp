/*
 * Answers a tile's questions about place, shape and neighbours by passing its index to the map. A
 * tile stores no map pointer: Sandbox() climbs from tile to block to section on each call, so the
 * owners have to be set before the other members are used.
 */
#include "Sandbox/Data/SandboxTile.h"

#include "Runtime/Exception.h"
#include "Runtime/Format.h"
#include "Sandbox/Sandbox.h"

namespace Orrin {

// The two ways of having no map raise different messages, which tells whether the tile missed a
// whole block or its block missed a whole section.
Orrin::Sandbox& SandboxTile::Sandbox() const {
    if (owner_ == nullptr)
        throw Runtime::Exception(
            Runtime::Format("Tile {0} lies beyond the last whole block of the world map", index_),
            Runtime::ExceptionKind::InvalidOperation);
    // Tested here and not left to the block's own Sandbox(), so that the message names the tile's
    // index.
    if (owner_->Owner() == nullptr)
        throw Runtime::Exception(
            Runtime::Format("Tile {0} lies beyond the last whole section of the world map", index_),
            Runtime::ExceptionKind::InvalidOperation);
    return owner_->Owner()->Sandbox();
}

Engine::Vector2Int SandboxTile::Coord() const {
    Engine::Vector2Int coord;
    Sandbox().TileIndexToCoord(index_, coord);
    return coord;
}

const Graph::Unit& SandboxTile::GraphUnit() const {
    const Orrin::Sandbox& map = Sandbox();
    map.ThrowIfDisposed();
    return Runtime::CheckNotNull(map.TileGraph()->GetUnit(index_));
}

Engine::Rect SandboxTile::Rect() const {
    Engine::Rect rect;
    Sandbox().GetTileRect(index_, rect);
    return rect;
}

Engine::Vector2 SandboxTile::Center() const {
    Engine::Vector2 center;
    Sandbox().TileToPosition(index_, center);
    return center;
}

Engine::Vector3 SandboxTile::Center3D() const {
    Engine::Vector3 center;
    Sandbox().TileToPosition3D(index_, center);
    return center;
}

bool SandboxTile::IsInside(Engine::Vector2 position) const {
    return Sandbox().IsInsideTile(position, index_);
}

bool SandboxTile::IsInside(Engine::Vector3 position) const {
    return Sandbox().IsInsideTile(position, index_);
}

// The graph supplies neighbour indices and the map turns them into tiles, slot by slot. GraphUnit
// comes first, so a disposed map raises before any lookup.
std::array<SandboxTile*, 4> SandboxTile::GetAdjacents() const {
    const std::array<int32_t, 4>& indices = GraphUnit().AdjacentIndices();
    Orrin::Sandbox& map = Sandbox();
    return {map.GetTile(indices[0]), map.GetTile(indices[1]), map.GetTile(indices[2]),
            map.GetTile(indices[3])};
}

std::array<SandboxTile*, 4> SandboxTile::GetObliqueAdjacents() const {
    const std::array<int32_t, 4>& indices = GraphUnit().ObliqueAdjacentIndices();
    Orrin::Sandbox& map = Sandbox();
    return {map.GetTile(indices[0]), map.GetTile(indices[1]), map.GetTile(indices[2]),
            map.GetTile(indices[3])};
}

} // namespace Orrin
