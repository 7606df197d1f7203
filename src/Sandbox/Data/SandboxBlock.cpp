/*
 * Answers a block's questions about place, shape and neighbours by passing its index to the map
 * that holds the geometry. Every such path goes through Sandbox(), which climbs from the block to
 * its section and on to the map. The lock flag is the only state changed here, and a change is
 * passed on to the border renderer.
 */
#include "Sandbox/Data/SandboxBlock.h"

#include "Runtime/Exception.h"
#include "Runtime/Format.h"
#include "Sandbox/Sandbox.h"

namespace Orrin {

// The equality test comes before the map is looked up, so locking a block that is already locked
// returns quietly even when it has no section.
void SandboxBlock::SetIsLocked(bool isLocked) {
    if (isLocked == isLocked_)
        return;
    // Both calls can raise, so they stand before the flag is written; a failed change then leaves
    // flag and border in agreement.
    Orrin::Sandbox& map = Sandbox();
    map.ThrowIfDisposed();
    isLocked_ = isLocked;
    map.BorderRenderer()->MarkDirty();
}

Orrin::Sandbox& SandboxBlock::Sandbox() const {
    if (owner_ == nullptr)
        throw Runtime::Exception(
            Runtime::Format("Block {0} lies beyond the last whole section of the world map", index_),
            Runtime::ExceptionKind::InvalidOperation);
    return owner_->Sandbox();
}

Engine::Vector2Int SandboxBlock::Coord() const {
    Engine::Vector2Int coord;
    Sandbox().BlockIndexToCoord(index_, coord);
    return coord;
}

const Graph::Unit& SandboxBlock::GraphUnit() const {
    const Orrin::Sandbox& map = Sandbox();
    map.ThrowIfDisposed();
    return Runtime::CheckNotNull(map.BlockGraph()->GetUnit(index_));
}

Engine::RectInt SandboxBlock::TileRange() const {
    Engine::RectInt range;
    Sandbox().GetTileRangeInBlock(index_, range);
    return range;
}

Engine::Rect SandboxBlock::Rect() const {
    Engine::Rect rect;
    Sandbox().GetBlockRect(index_, rect);
    return rect;
}

Engine::Vector2 SandboxBlock::Center() const {
    Engine::Vector2 center;
    Sandbox().BlockToPosition(index_, center);
    return center;
}

Engine::Vector3 SandboxBlock::Center3D() const {
    Engine::Vector3 center;
    Sandbox().BlockToPosition3D(index_, center);
    return center;
}

bool SandboxBlock::IsInside(Engine::Vector2 position) const {
    return Sandbox().IsInsideBlock(position, index_);
}

bool SandboxBlock::IsInside(Engine::Vector3 position) const {
    return Sandbox().IsInsideBlock(position, index_);
}

// GraphUnit raises on a disposed map before any neighbour is looked up. The result keeps the slot
// order of the graph's indices.
std::array<SandboxBlock*, 4> SandboxBlock::GetAdjacents() const {
    const std::array<int32_t, 4>& indices = GraphUnit().AdjacentIndices();
    Orrin::Sandbox& map = Sandbox();
    return {map.GetBlock(indices[0]), map.GetBlock(indices[1]), map.GetBlock(indices[2]),
            map.GetBlock(indices[3])};
}

std::array<SandboxBlock*, 4> SandboxBlock::GetObliqueAdjacents() const {
    const std::array<int32_t, 4>& indices = GraphUnit().ObliqueAdjacentIndices();
    Orrin::Sandbox& map = Sandbox();
    return {map.GetBlock(indices[0]), map.GetBlock(indices[1]), map.GetBlock(indices[2]),
            map.GetBlock(indices[3])};
}

} // namespace Orrin
