#pragma once

#include "Engine/Math/Vector3.h"

#include <cstdint>
#include <vector>

namespace Orrin {

class Sandbox;

// The border lines of a map's unlocked blocks as one triangle mesh: per block, a quad along every tile
// row boundary (bottom edge and top edge included), then one along every column boundary, each
// 2 * BORDER_WIDTH thick and reaching BORDER_WIDTH beyond the block. A line shared by two unlocked
// blocks is emitted by both. Both triangles of a quad wind clockwise with x right and y up.
class BorderMesh {
public:
    static constexpr float BORDER_WIDTH = 0.01f;

    std::vector<Engine::Vector3> Vertices;
    std::vector<int32_t> Indices;

    // Rebuilds `mesh` in place, keeping its storage. Raises when the vertex count would not fit int32.
    static void Build(const Sandbox& sandbox, BorderMesh& mesh);
    static BorderMesh Build(const Sandbox& sandbox);

private:
    void AddQuad(float left, float bottom, float right, float top);
};

} // namespace Orrin
