#pragma once

#include "Engine/Vector2.h"
#include "Engine/Vector3.h"
#include "Runtime/Type.h"

#include <memory>

namespace Engine {

class Collider;
class Transform;

// Where a ray met a collider. The collider is looked up by its instance id when asked, so a hit outlives
// its collider safely: a destroyed collider reads as null.
struct RaycastHit {
    Vector3 point;
    Vector3 normal;
    Vector3 barycentricCoordinate;
    float distance = 0;
    // -1 unless the collider is a triangle mesh.
    int triangleIndex = -1;
    int colliderInstanceID = 0;
    Vector2 textureCoord;

    const Vector3& get_point() const { return point; }
    const Vector3& get_normal() const { return normal; }
    float get_distance() const { return distance; }
    int get_triangleIndex() const { return triangleIndex; }
    const Vector3& get_barycentricCoordinate() const { return barycentricCoordinate; }
    const Vector2& get_textureCoord() const { return textureCoord; }
    std::shared_ptr<Collider> get_collider() const;
    std::shared_ptr<Transform> get_transform() const;
};

} // namespace Engine

ORRIN_DECLARE_TYPE(Engine::RaycastHit);
