#pragma once

#include "Engine/Physics2D/Collider2D.h"

namespace Engine {

// A circle around the offset; its radius scales with the larger of the object's x and y scale.
class CircleCollider2D : public Collider2D {
    ORRIN_OBJECT_TYPE(CircleCollider2D)

public:
    CircleCollider2D() = default;
    CircleCollider2D(const CircleCollider2D&) = default;

    float get_radius() const { return radius_; }
    void set_radius(float radius) {
        radius_ = radius;
        ShapeChanged();
    }

private:
    float radius_ = 0.5f;
};

} // namespace Engine
