/*
 * Answers a section's questions about place, extent and neighbours by handing its index to the
 * map. The map pointer is set in the constructor and never checked or owned here, so the map must
 * outlive its sections. Blocks, and tiles through their blocks, reach the map by way of this
 * pointer.
 */
#include "Sandbox/Data/SandboxSection.h"

#include "Runtime/Exception.h"
#include "Sandbox/Sandbox.h"

namespace Orrin {

Engine::Vector2Int SandboxSection::Coord() const {
    Engine::Vector2Int coord;
    sandbox_->SectionIndexToCoord(index_, coord);
    return coord;
}

// The disposal check comes before the graph is touched, and an index without a graph unit raises
// instead of giving a null reference.
const Graph::Unit& SandboxSection::GraphUnit() const {
    sandbox_->ThrowIfDisposed();
    return Runtime::CheckNotNull(sandbox_->SectionGraph()->GetUnit(index_));
}

Engine::RectInt SandboxSection::TileRange() const {
    Engine::RectInt range;
    sandbox_->GetTileRangeInSection(index_, range);
    return range;
}

Engine::RectInt SandboxSection::BlockRange() const {
    Engine::RectInt range;
    sandbox_->GetBlockRangeInSection(index_, range);
    return range;
}

Engine::Rect SandboxSection::Rect() const {
    Engine::Rect rect;
    sandbox_->GetSectionRect(index_, rect);
    return rect;
}

Engine::Vector2 SandboxSection::Center() const {
    Engine::Vector2 center;
    sandbox_->SectionToPosition(index_, center);
    return center;
}

Engine::Vector3 SandboxSection::Center3D() const {
    Engine::Vector3 center;
    sandbox_->SectionToPosition3D(index_, center);
    return center;
}

bool SandboxSection::IsInside(Engine::Vector2 position) const {
    return sandbox_->IsInsideSection(position, index_);
}

bool SandboxSection::IsInside(Engine::Vector3 position) const {
    return sandbox_->IsInsideSection(position, index_);
}

// Goes through GraphUnit, so it raises on a disposed map. Slot i of the result is the section for
// index i of the graph unit, and callers can rely on that order.
std::array<SandboxSection*, 4> SandboxSection::GetAdjacents() const {
    const std::array<int32_t, 4>& indices = GraphUnit().AdjacentIndices();
    return {sandbox_->GetSection(indices[0]), sandbox_->GetSection(indices[1]),
            sandbox_->GetSection(indices[2]), sandbox_->GetSection(indices[3])};
}

std::array<SandboxSection*, 4> SandboxSection::GetObliqueAdjacents() const {
    const std::array<int32_t, 4>& indices = GraphUnit().ObliqueAdjacentIndices();
    return {sandbox_->GetSection(indices[0]), sandbox_->GetSection(indices[1]),
            sandbox_->GetSection(indices[2]), sandbox_->GetSection(indices[3])};
}

} // namespace Orrin
