/*
 * Implements an axis-aligned box stored as a centre and half-sizes. Changes made from corners go
 * through SetMinMax, which converts them to that form, while the tests work on the minimum and
 * maximum corners derived from it. Containment and overlap include the faces, and the distance
 * query rests on the closest point.
 */
#include "Engine/Math/Bounds.h"
#include "MathSupport.h"

#include <cmath>
#include <limits>

ORRIN_DEFINE_TYPE(Engine::Bounds, "Bounds", Runtime::TypeKind::Math)

namespace Engine {

void Bounds::SetMinMax(const Vector3& min, const Vector3& max) {
    // Corners (0,0,0) and (4,2,2) give extents (2,1,1) and centre (2,1,1).
    extents = (max - min) * 0.5f;
    center = min + extents;
}

void Bounds::Encapsulate(const Vector3& point) {
    SetMinMax(Vector3::Min(get_min(), point), Vector3::Max(get_max(), point));
}

void Bounds::Encapsulate(const Bounds& bounds) {
    // Two opposite corners are enough, as every other corner combines their coordinates.
    Encapsulate(bounds.center - bounds.extents);
    Encapsulate(bounds.center + bounds.extents);
}

void Bounds::Expand(float amount) {
    // The amount is the growth of the full size, shared by two faces: 2 moves each face out by 1.
    amount *= 0.5f;
    extents += Vector3(amount, amount, amount);
}

void Bounds::Expand(const Vector3& amount) {
    extents += amount * 0.5f;
}

bool Bounds::Contains(const Vector3& p) const {
    Vector3 lo = get_min();
    Vector3 hi = get_max();
    return p.x >= lo.x && p.x <= hi.x && p.y >= lo.y && p.y <= hi.y && p.z >= lo.z && p.z <= hi.z;
}

bool Bounds::Intersects(const Bounds& other) const {
    Vector3 a0 = get_min(), a1 = get_max(), b0 = other.get_min(), b1 = other.get_max();
    return a0.x <= b1.x && a1.x >= b0.x && a0.y <= b1.y && a1.y >= b0.y && a0.z <= b1.z && a1.z >= b0.z;
}

bool Bounds::IntersectRay(const Ray& ray) const {
    float distance;
    return IntersectRay(ray, distance);
}

bool Bounds::IntersectRay(const Ray& ray, float& distance) const {
    // The slab method: the ray's parameter interval inside each pair of faces, intersected.
    float tMin = 0.0f;
    float tMax = std::numeric_limits<float>::infinity();
    Vector3 lo = get_min(), hi = get_max();
    const Vector3& o = ray.get_origin();
    const Vector3& d = ray.get_direction();
    for (int axis = 0; axis < 3; ++axis) {
        // A ray parallel to this pair of faces would divide by almost zero. It misses if it starts
        // outside them; otherwise this axis sets no limit.
        if (std::fabs(d[axis]) < 1e-12f) {
            if (o[axis] < lo[axis] || o[axis] > hi[axis]) {
                distance = 0.0f;
                return false;
            }
            continue;
        }
        float t1 = (lo[axis] - o[axis]) / d[axis];
        float t2 = (hi[axis] - o[axis]) / d[axis];
        // A negative direction meets the upper face first, so the pair is put in entry and exit
        // order.
        if (t1 > t2)
            std::swap(t1, t2);
        // With tMin starting at 0, boxes behind the origin miss and an origin inside gives
        // distance 0. For faces at 1 and 3, origin 0 and direction 1, the interval is 1 to 3 and
        // the distance 1, counted in lengths of the direction vector.
        tMin = std::fmax(tMin, t1);
        tMax = std::fmin(tMax, t2);
        if (tMin > tMax) {
            distance = 0.0f;
            return false;
        }
    }
    distance = tMin;
    return true;
}

float Bounds::SqrDistance(const Vector3& point) const {
    return (ClosestPoint(point) - point).get_sqrMagnitude();
}

Vector3 Bounds::ClosestPoint(const Vector3& point) const {
    // A point inside comes back unchanged, making its distance 0. For a box from -1 to 1, the
    // point (3,0,0) gives (1,0,0) and a squared distance of 4.
    return Vector3::Max(get_min(), Vector3::Min(get_max(), point));
}

std::string Bounds::ToString() const {
    return "Center: " + center.ToString() + ", Extents: " + extents.ToString();
}

} // namespace Engine
