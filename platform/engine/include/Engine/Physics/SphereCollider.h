#pragma once

#include "Engine/Physics/Collider.h"

namespace Engine {

// A sphere around `center`; its radius scales with the largest axis of the object's scale.
class SphereCollider : public Collider {
    ORRIN_OBJECT_TYPE(SphereCollider)

public:
    SphereCollider() = default;
    SphereCollider(const SphereCollider&) = default;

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

private:
    Vector3 center_;
    float radius_ = 0.5f;
};

} // namespace Engine
