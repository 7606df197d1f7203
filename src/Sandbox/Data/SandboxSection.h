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
class SandboxBlock;

// One section of blocks; the only element that holds the map.
class SandboxSection {
public:
    // The blocks bottom row first, each row from left to right; the map owns them.
    SandboxSection(Orrin::Sandbox& sandbox, int index, std::span<SandboxBlock* const> blocks)
        : index_(index), sandbox_(&sandbox), blocks_(blocks) {}

    int Index() const { return index_; }
    Orrin::Sandbox& Sandbox() const { return *sandbox_; }
    std::span<SandboxBlock* const> Blocks() const { return blocks_; }

    Engine::Vector2Int Coord() const;
    const Graph::Unit& GraphUnit() const;
    Engine::RectInt TileRange() const;
    Engine::RectInt BlockRange() const;
    Engine::Rect Rect() const;
    Engine::Vector2 Center() const;
    Engine::Vector3 Center3D() const;
    bool IsInside(Engine::Vector2 position) const;
    bool IsInside(Engine::Vector3 position) const;
    std::array<SandboxSection*, 4> GetAdjacents() const;
    std::array<SandboxSection*, 4> GetObliqueAdjacents() const;

private:
    int32_t index_;
    Orrin::Sandbox* sandbox_;
    std::span<SandboxBlock* const> blocks_;
};

} // namespace Orrin
