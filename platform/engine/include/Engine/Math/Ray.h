#pragma once

#include "Engine/Math/Vector3.h"
#include "Runtime/Type.h"

#include <string>

namespace Engine {

// A half-line; its direction is always kept unit length.
class Ray {
public:
    constexpr Ray() = default;
    Ray(const Vector3& origin, const Vector3& direction)
        : origin_(origin), direction_(direction.get_normalized()) {}

    const Vector3& get_origin() const { return origin_; }
    void set_origin(const Vector3& v) { origin_ = v; }
    const Vector3& get_direction() const { return direction_; }
    void set_direction(const Vector3& v) { direction_ = v.get_normalized(); }

    Vector3 GetPoint(float distance) const { return origin_ + direction_ * distance; }

    bool operator==(const Ray& other) const = default;
    // "Origin: (x, y, z), Dir: (x, y, z)".
    std::string ToString() const;

private:
    Vector3 origin_;
    Vector3 direction_;
};

} // namespace Engine

ORRIN_DECLARE_TYPE(Engine::Ray);
