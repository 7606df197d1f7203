#pragma once

#include "Engine/Physics/Collider.h"

namespace Engine {

// A capsule along an axis of the object (`direction` 0, 1 or 2 for x, y or z); `height` includes both
// caps. Its radius scales with the largest of the other two axes' scale, its height with its own axis.
class CapsuleCollider : public Collider {
    ORRIN_OBJECT_TYPE(CapsuleCollider)

public:
    CapsuleCollider() = default;
    CapsuleCollider(const CapsuleCollider&) = default;

    const Vector3& get_center() const { return center_; }
    void set_center(const Vector3& center) {
        center_ = center;
        ShapeChanged();
    }
    float get_radius() const { return radius_; }
    void set_radius(float radius) {
        radius_ = radius;
        ShapeChanged();
    }
    float get_height() const { return height_; }
    void set_height(float height) {
        height_ = height;
        ShapeChanged();
    }
    int get_direction() const { return direction_; }
    // Only 0, 1 and 2 name an axis; anything else raises an argument failure.
    void set_direction(int direction);

private:
    Vector3 center_;
    float radius_ = 0.5f;
    float height_ = 2.0f;
    int direction_ = 1;
};

} // namespace Engine
