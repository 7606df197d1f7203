#pragma once

#include "Engine/Math/Rect.h"
#include "Engine/Math/RectInt.h"
#include "Engine/Math/Vector2.h"
#include "Engine/Math/Vector2Int.h"
#include "Engine/Math/Vector3.h"
#include "Sandbox/Graph/Graph.h"

#include <array>
#include <cstdint>
#include <span>

namespace Orrin {

class Sandbox;
class SandboxSection;
class SandboxTile;

// One block of tiles with its lock flag. It reaches the map through its section; a block beyond the
// last whole section has none, and every member that needs the map raises for it, the lock setter
// included, so such a block stays locked and never enters the border mesh.
class SandboxBlock {
public:
    // The tiles bottom row first, each row from left to right; the map owns them.
    SandboxBlock(int index, std::span<SandboxTile* const> tiles) : index_(index), tiles_(tiles) {}

    int Index() const { return index_; }
    SandboxSection* Owner() const { return owner_; }
    void SetOwner(SandboxSection* owner) { owner_ = owner; }
    std::span<SandboxTile* const> Tiles() const { return tiles_; }

    bool IsLocked() const { return isLocked_; }
    // A change marks the map's border for rebuilding at its next Update; the same value does nothing.
    // Raises, changing nothing, for a block without a map or on a disposed map.
    void SetIsLocked(bool isLocked);

    Orrin::Sandbox& Sandbox() const;
    Engine::Vector2Int Coord() const;
    const Graph::Unit& GraphUnit() const;
    Engine::RectInt TileRange() const;
    Engine::Rect Rect() const;
    Engine::Vector2 Center() const;
    Engine::Vector3 Center3D() const;
    bool IsInside(Engine::Vector2 position) const;
    bool IsInside(Engine::Vector3 position) const;
    std::array<SandboxBlock*, 4> GetAdjacents() const;
    std::array<SandboxBlock*, 4> GetObliqueAdjacents() const;

private:
    int32_t index_;
    bool isLocked_ = true;
    SandboxSection* owner_ = nullptr;
    std::span<SandboxTile* const> tiles_;
};

} // namespace Orrin
