#pragma once

#include "Engine/Physics2D/Collider2D.h"

namespace Engine {

// A rectangle of `size` around the offset, scaled by the object's x and y scale.
class BoxCollider2D : public Collider2D {
    ORRIN_OBJECT_TYPE(BoxCollider2D)

public:
    BoxCollider2D() = default;
    BoxCollider2D(const BoxCollider2D&) = default;

    const Vector2& get_size() const { return size_; }
    void set_size(const Vector2& size) {
        size_ = size;
        ShapeChanged();
    }

private:
    Vector2 size_{1, 1};
};

} // namespace Engine
