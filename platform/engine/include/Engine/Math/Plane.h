#pragma once

#include "Engine/Math/Ray.h"
#include "Engine/Math/Vector3.h"
#include "Runtime/Type.h"

#include <string>

namespace Engine {

// The points p with Dot(normal, p) + distance == 0; the normal is kept unit length by the constructors.
struct Plane {
    Vector3 normal;
    float distance = 0.0f;

    constexpr Plane() = default;
    Plane(const Vector3& inNormal, float d);
    Plane(const Vector3& inNormal, const Vector3& inPoint);
    Plane(const Vector3& a, const Vector3& b, const Vector3& c);

    void SetNormalAndPosition(const Vector3& inNormal, const Vector3& inPoint);
    // Through three points, the normal by the left-hand rule (clockwise a, b, c seen from the front).
    void Set3Points(const Vector3& a, const Vector3& b, const Vector3& c);
    void Flip() {
        normal = -normal;
        distance = -distance;
    }
    Plane get_flipped() const {
        Plane p = *this;
        p.Flip();
        return p;
    }
    void Translate(const Vector3& translation) { distance += Vector3::Dot(normal, translation); }
    static Plane Translate(const Plane& plane, const Vector3& translation) {
        Plane p = plane;
        p.Translate(translation);
        return p;
    }

    float GetDistanceToPoint(const Vector3& point) const { return Vector3::Dot(normal, point) + distance; }
    // True on the side the normal points to.
    bool GetSide(const Vector3& point) const { return GetDistanceToPoint(point) > 0.0f; }
    bool SameSide(const Vector3& a, const Vector3& b) const;
    Vector3 ClosestPointOnPlane(const Vector3& point) const;
    // Whether the ray meets the plane in front of its origin; `enter` is the distance along the ray, 0
    // for a parallel ray, and negative when the plane is behind.
    bool Raycast(const Ray& ray, float& enter) const;

    bool operator==(const Plane& other) const = default;
    // "(normal:(x, y, z), distance:d)" with two decimals.
    std::string ToString() const;
};

} // namespace Engine

ORRIN_DECLARE_TYPE(Engine::Plane);
