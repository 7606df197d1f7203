#pragma once

#include "Engine/Math/Bounds.h"
#include "Engine/Math/Matrix4x4.h"
#include "Engine/Math/Vector3.h"
#include "Engine/Math/Vector4.h"

#include <map>
#include <span>
#include <vector>

namespace Engine {

class Mesh;

// A mesh deformed as the engine's skinning deforms it: the blend shapes first, each by its weight with its
// frames interpolated, then linear blending of up to four bones per vertex. Results are in the space that
// `toTarget` carries world space into.
class MeshSkinner {
public:
    struct Result {
        std::vector<Vector3> vertices;
        std::vector<Vector3> normals;
        std::vector<Vector4> tangents;
        // The box around the skinned vertices.
        Bounds bounds;
    };

    // `boneToWorld` holds each bone's local-to-world matrix (the renderer's own for a missing bone); a
    // mesh without a weight per vertex, bind poses or bones is carried by `restToWorld` whole.
    static Result Skin(const Mesh& mesh, const std::map<int, float>& blendShapeWeights,
                       std::span<const Matrix4x4> boneToWorld, const Matrix4x4& restToWorld,
                       const Matrix4x4& toTarget);

    // The box around the points; empty at the origin for none.
    static Bounds BoundsOf(const std::vector<Vector3>& points);

    // Adds the shape's deltas at `weight` to the channels (normals and tangents may be empty).
    static void ApplyBlendShape(const Mesh& mesh, int shapeIndex, float weight,
                                std::vector<Vector3>& vertices, std::vector<Vector3>& normals,
                                std::vector<Vector4>& tangents);
};

} // namespace Engine
