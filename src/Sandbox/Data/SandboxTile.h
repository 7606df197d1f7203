#pragma once

#include "Engine/Math/Rect.h"
#include "Engine/Math/Vector2.h"
#include "Engine/Math/Vector2Int.h"
#include "Engine/Math/Vector3.h"
#include "Sandbox/Graph/Graph.h"

#include <array>
#include <cstdint>

namespace Orrin {

class Sandbox;
class SandboxBlock;

// One tile of a map. It knows only its index and its block, and reaches the map through its block's
// section; a tile beyond the last whole block or section has no such way, and every member that needs
// the map raises for it.
class SandboxTile {
public:
    explicit SandboxTile(int index) : index_(index) {}

    int Index() const { return index_; }
    SandboxBlock* Owner() const { return owner_; }
    void SetOwner(SandboxBlock* owner) { owner_ = owner; }

    Orrin::Sandbox& Sandbox() const;
    Engine::Vector2Int Coord() const;
    // Raises once the map is disposed.
    const Graph::Unit& GraphUnit() const;
    Engine::Rect Rect() const;
    Engine::Vector2 Center() const;
    Engine::Vector3 Center3D() const;
    bool IsInside(Engine::Vector2 position) const;
    bool IsInside(Engine::Vector3 position) const;
    // South, east, north, west; none where the neighbour lies off the map.
    std::array<SandboxTile*, 4> GetAdjacents() const;
    // South-west, south-east, north-east, north-west.
    std::array<SandboxTile*, 4> GetObliqueAdjacents() const;

private:
    int32_t index_;
    SandboxBlock* owner_ = nullptr;
};

} // namespace Orrin
