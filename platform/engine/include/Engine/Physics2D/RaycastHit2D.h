#pragma once

#include "Engine/Math/Vector2.h"
#include "Runtime/Type.h"

#include <memory>

namespace Engine {

class Collider2D;
class Transform;

// Where a 2D ray met a collider; false-like when it met none. A destroyed collider reads as null.
struct RaycastHit2D {
    Vector2 point;
    Vector2 normal;
    Vector2 centroid;
    float distance = 0;
    float fraction = 0;
    std::weak_ptr<Collider2D> colliderRef;

    const Vector2& get_point() const { return point; }
    const Vector2& get_normal() const { return normal; }
    float get_distance() const { return distance; }
    float get_fraction() const { return fraction; }
    std::shared_ptr<Collider2D> get_collider() const;
    std::shared_ptr<Transform> get_transform() const;
    explicit operator bool() const { return get_collider() != nullptr; }
};

} // namespace Engine

ORRIN_DECLARE_TYPE(Engine::RaycastHit2D);
