#pragma once

#include "Engine/Math/Ray.h"
#include "Engine/Math/Vector3.h"
#include "Runtime/Type.h"

#include <string>

namespace Engine {

// An axis-aligned box by its centre and its half size.
struct Bounds {
    Vector3 center;
    Vector3 extents;

    constexpr Bounds() = default;
    constexpr Bounds(const Vector3& center, const Vector3& size) : center(center), extents(size * 0.5f) {}

    const Vector3& get_center() const { return center; }
    void set_center(const Vector3& v) { center = v; }
    const Vector3& get_extents() const { return extents; }
    void set_extents(const Vector3& v) { extents = v; }
    Vector3 get_size() const { return extents * 2.0f; }
    void set_size(const Vector3& v) { extents = v * 0.5f; }
    Vector3 get_min() const { return center - extents; }
    void set_min(const Vector3& v) { SetMinMax(v, get_max()); }
    Vector3 get_max() const { return center + extents; }
    void set_max(const Vector3& v) { SetMinMax(get_min(), v); }

    void SetMinMax(const Vector3& min, const Vector3& max);
    // Grows the box to include the point or the box.
    void Encapsulate(const Vector3& point);
    void Encapsulate(const Bounds& bounds);
    // Grows the size by `amount` on every axis.
    void Expand(float amount);
    void Expand(const Vector3& amount);

    // Inclusive of the faces.
    bool Contains(const Vector3& point) const;
    bool Intersects(const Bounds& other) const;
    bool IntersectRay(const Ray& ray) const;
    // `distance` is where the ray enters the box (0 when it starts inside).
    bool IntersectRay(const Ray& ray, float& distance) const;
    float SqrDistance(const Vector3& point) const;
    Vector3 ClosestPoint(const Vector3& point) const;

    bool operator==(const Bounds& other) const { return center == other.center && extents == other.extents; }
    // "Center: (x, y, z), Extents: (x, y, z)".
    std::string ToString() const;
};

} // namespace Engine

ORRIN_DECLARE_TYPE(Engine::Bounds);
