#pragma once

#include "Engine/Math/Vector2.h"
#include "Runtime/Type.h"

#include <string>

namespace Engine {

// A 2D half-line; its direction is always kept unit length.
class Ray2D {
public:
    constexpr Ray2D() = default;
    Ray2D(const Vector2& origin, const Vector2& direction)
        : origin_(origin), direction_(direction.get_normalized()) {}

    const Vector2& get_origin() const { return origin_; }
    void set_origin(const Vector2& v) { origin_ = v; }
    const Vector2& get_direction() const { return direction_; }
    void set_direction(const Vector2& v) { direction_ = v.get_normalized(); }

    Vector2 GetPoint(float distance) const { return origin_ + direction_ * distance; }

    bool operator==(const Ray2D& other) const = default;
    // "Origin: (x, y), Dir: (x, y)".
    std::string ToString() const;

private:
    Vector2 origin_;
    Vector2 direction_;
};

} // namespace Engine

ORRIN_DECLARE_TYPE(Engine::Ray2D);
