#pragma once

#include "Engine/Math/Vector3.h"

#include <cstdint>
#include <vector>

namespace Orrin {

// Where a map's border mesh is drawn: in the scene, the line-mesh component of the object
// "BorderRenderer" under the map's root. The border view destroys that object itself; a target only draws.
class IBorderMeshTarget {
public:
    virtual ~IBorderMeshTarget() = default;

    // Replaces the drawn mesh; the indices name three vertices per triangle.
    virtual void SetMeshData(const std::vector<Engine::Vector3>& vertices,
                             const std::vector<int32_t>& indices) = 0;
};

} // namespace Orrin
