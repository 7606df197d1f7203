#pragma once

#include "Engine/Math/Bounds.h"
#include "Engine/Math/Vector2.h"
#include "Engine/Scene/Behaviour.h"

#include <cstdint>

namespace Engine {

// A shape in the 2D physics world, in the plane of its object's x and y. Only enabled colliders on
// active scene objects take part; their pose, scale and layer follow their transform and object. A
// trigger reports the colliders overlapping it to the script components of both objects.
class Collider2D : public Behaviour {
    ORRIN_OBJECT_TYPE(Collider2D)

public:
    Collider2D() = default;
    Collider2D(const Collider2D& other);

    bool get_isTrigger() const { return isTrigger_; }
    void set_isTrigger(bool value);
    const Vector2& get_offset() const { return offset_; }
    void set_offset(const Vector2& offset);
    // The world box around the shape (z 0 thick); empty outside the physics world.
    Bounds get_bounds() const;
    bool OverlapPoint(const Vector2& point) const;

    uint64_t ShapeVersion() const noexcept { return shapeVersion_; }

protected:
    void ShapeChanged() noexcept { ++shapeVersion_; }
    void OnComponentEnable() override;
    void OnComponentDisable() override;

private:
    bool isTrigger_ = false;
    Vector2 offset_;
    uint64_t shapeVersion_ = 0;
};

} // namespace Engine
