/*
 * Keeps a plane as a normal and a distance such that Dot(normal, p) + distance is 0 for points on
 * it. The constructors that take points go through the setters, which normalize first and derive
 * the distance from the unit normal, so distances come out in world units.
 */
#include "Engine/Math/Plane.h"
#include "MathSupport.h"

#include <cmath>

ORRIN_DEFINE_TYPE(Engine::Plane, "Plane", Runtime::TypeKind::Math)

namespace Engine {

Plane::Plane(const Vector3& inNormal, float d) : normal(inNormal.get_normalized()), distance(d) {}

Plane::Plane(const Vector3& inNormal, const Vector3& inPoint) {
    SetNormalAndPosition(inNormal, inPoint);
}

Plane::Plane(const Vector3& a, const Vector3& b, const Vector3& c) {
    Set3Points(a, b, c);
}

void Plane::SetNormalAndPosition(const Vector3& inNormal, const Vector3& inPoint) {
    normal = inNormal.get_normalized();
    distance = -Vector3::Dot(normal, inPoint);
}

void Plane::Set3Points(const Vector3& a, const Vector3& b, const Vector3& c) {
    normal = Vector3::Cross(b - a, c - a).get_normalized();
    distance = -Vector3::Dot(normal, a);
}

bool Plane::SameSide(const Vector3& a, const Vector3& b) const {
    // A point exactly on the plane counts with the negative side.
    float da = GetDistanceToPoint(a);
    float db = GetDistanceToPoint(b);
    return (da > 0.0f && db > 0.0f) || (da <= 0.0f && db <= 0.0f);
}

Vector3 Plane::ClosestPointOnPlane(const Vector3& point) const {
    return point - normal * GetDistanceToPoint(point);
}

bool Plane::Raycast(const Ray& ray, float& enter) const {
    float vdot = Vector3::Dot(ray.get_direction(), normal);
    float ndot = -Vector3::Dot(ray.get_origin(), normal) - distance;
    if (std::fabs(vdot) < 1e-6f) {
        enter = 0.0f;
        return false;
    }
    // With normal (0, 1, 0) and distance -5, a ray up from the origin gives 5 / 1. A plane behind
    // the ray returns false but leaves a negative enter, unlike the parallel case, which sets 0.
    enter = ndot / vdot;
    return enter > 0.0f;
}

std::string Plane::ToString() const {
    return "(normal:" + normal.ToString() + ", distance:" + MathSupport::Fixed(distance, 2) + ")";
}

} // namespace Engine
