#pragma once

#include "Engine/Math/Vector2.h"
#include "Engine/Math/Vector3.h"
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
    // From a mesh's second set of texture coordinates; meshes here carry one set, so these stay zero.
    Vector2 textureCoord2;
    Vector2 lightmapCoord;

    const Vector3& get_point() const { return point; }
    void set_point(const Vector3& value) { point = value; }
    const Vector3& get_normal() const { return normal; }
    void set_normal(const Vector3& value) { normal = value; }
    float get_distance() const { return distance; }
    void set_distance(float value) { distance = value; }
    int get_triangleIndex() const { return triangleIndex; }
    const Vector3& get_barycentricCoordinate() const { return barycentricCoordinate; }
    void set_barycentricCoordinate(const Vector3& value) { barycentricCoordinate = value; }
    int get_colliderInstanceID() const { return colliderInstanceID; }
    const Vector2& get_textureCoord() const { return textureCoord; }
    const Vector2& get_textureCoord2() const { return textureCoord2; }
    const Vector2& get_lightmapCoord() const { return lightmapCoord; }
    std::shared_ptr<Collider> get_collider() const;
    std::shared_ptr<Transform> get_transform() const;
};

} // namespace Engine

ORRIN_DECLARE_TYPE(Engine::RaycastHit);
