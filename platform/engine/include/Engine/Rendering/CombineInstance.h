#pragma once

#include "Engine/Math/Matrix4x4.h"
#include "Engine/Math/Vector4.h"
#include "Runtime/Type.h"

#include <memory>

namespace Engine {

class Mesh;

// One mesh (or one of its sub-meshes) to combine into another, placed by its matrix.
struct CombineInstance {
    std::shared_ptr<Mesh> mesh;
    int subMeshIndex = 0;
    Matrix4x4 transform = Matrix4x4::get_identity();
    Vector4 lightmapScaleOffset{1.0f, 1.0f, 0.0f, 0.0f};
    Vector4 realtimeLightmapScaleOffset{1.0f, 1.0f, 0.0f, 0.0f};

    bool operator==(const CombineInstance& other) const {
        return mesh == other.mesh && subMeshIndex == other.subMeshIndex &&
               transform.Equals(other.transform) && lightmapScaleOffset == other.lightmapScaleOffset &&
               realtimeLightmapScaleOffset == other.realtimeLightmapScaleOffset;
    }
};

} // namespace Engine

ORRIN_DECLARE_TYPE(Engine::CombineInstance);
