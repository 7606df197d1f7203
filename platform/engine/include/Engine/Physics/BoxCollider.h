/*
 * Keeps the dimensions of a box collider; both setters end in ShapeChanged, which lets the physics
 * world rebuild the shape before its next query.
 */
#pragma once

#include "Engine/Physics/Collider.h"

namespace Engine {

// A box of `size` around `center`, in the object's space.
class BoxCollider : public Collider {
    ORRIN_OBJECT_TYPE(BoxCollider)

public:
    BoxCollider() = default;
    BoxCollider(const BoxCollider&) = default;

    const Vector3& get_center() const { return center_; }
    void set_center(const Vector3& center) {
        center_ = center;
        ShapeChanged();
    }
    const Vector3& get_size() const { return size_; }
    void set_size(const Vector3& size) {
        size_ = size;
        ShapeChanged();
    }

private:
    Vector3 center_;
    // Full edge lengths, not half extents: the default 1 reaches 0.5 either side of the centre.
    Vector3 size_ = Vector3::get_one();
};

} // namespace Engine
