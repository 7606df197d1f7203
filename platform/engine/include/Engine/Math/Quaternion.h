#pragma once

#include "Engine/Math/Vector3.h"
#include "Runtime/Type.h"

#include <cstddef>
#include <string>

namespace Engine {

// A rotation. Euler angles are in degrees and apply about z, then x, then y (each about the fixed axes),
// the engine's convention; angles read back lie in [0, 360).
struct Quaternion {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float w = 0.0f;

    // The components in index order: operator[] and every reader of the components go through them.
    static constexpr float Quaternion::*COMPONENTS[] = {&Quaternion::x, &Quaternion::y, &Quaternion::z,
                                                        &Quaternion::w};

    static constexpr float kEpsilon = 1e-6f;

    constexpr Quaternion() = default;
    constexpr Quaternion(float x, float y, float z, float w) : x(x), y(y), z(z), w(w) {}

    static constexpr Quaternion get_identity() { return {0.0f, 0.0f, 0.0f, 1.0f}; }

    // Components by index 0..3; any other index raises an index-out-of-range exception.
    float operator[](int index) const;
    float& operator[](int index);

    Vector3 get_eulerAngles() const;
    void set_eulerAngles(const Vector3& euler);
    Quaternion get_normalized() const;
    void Normalize();
    void Set(float newX, float newY, float newZ, float newW) { *this = {newX, newY, newZ, newW}; }
    void SetFromToRotation(const Vector3& fromDirection, const Vector3& toDirection);
    void SetLookRotation(const Vector3& view, const Vector3& up = Vector3::get_up());
    // The rotation as an angle in degrees about a unit axis.
    void ToAngleAxis(float& angle, Vector3& axis) const;

    static Quaternion Euler(float x, float y, float z);
    static Quaternion Euler(const Vector3& euler) { return Euler(euler.x, euler.y, euler.z); }
    static Quaternion AngleAxis(float angle, const Vector3& axis);
    static Quaternion FromToRotation(const Vector3& fromDirection, const Vector3& toDirection);
    // The rotation whose forward is `forward` and whose up is as close to `upwards` as it can be; a zero
    // forward gives the identity.
    static Quaternion LookRotation(const Vector3& forward, const Vector3& upwards = Vector3::get_up());
    static Quaternion Inverse(const Quaternion& q);
    static constexpr float Dot(const Quaternion& a, const Quaternion& b) {
        return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
    }
    // The angle in degrees between two rotations.
    static float Angle(const Quaternion& a, const Quaternion& b);
    static Quaternion Slerp(const Quaternion& a, const Quaternion& b, float t);
    static Quaternion SlerpUnclamped(const Quaternion& a, const Quaternion& b, float t);
    static Quaternion Lerp(const Quaternion& a, const Quaternion& b, float t);
    static Quaternion LerpUnclamped(const Quaternion& a, const Quaternion& b, float t);
    static Quaternion RotateTowards(const Quaternion& from, const Quaternion& to, float maxDegreesDelta);
    static Quaternion Normalize(const Quaternion& q) { return q.get_normalized(); }

    bool Equals(const Quaternion& other) const {
        return x == other.x && y == other.y && z == other.z && w == other.w;
    }
    size_t GetHashCode() const;
    // "(x, y, z, w)" with five decimals.
    std::string ToString() const;
};

constexpr Quaternion operator*(const Quaternion& a, const Quaternion& b) {
    return {a.w * b.x + a.x * b.w + a.y * b.z - a.z * b.y, a.w * b.y + a.y * b.w + a.z * b.x - a.x * b.z,
            a.w * b.z + a.z * b.w + a.x * b.y - a.y * b.x, a.w * b.w - a.x * b.x - a.y * b.y - a.z * b.z};
}
// Rotates a point.
Vector3 operator*(const Quaternion& rotation, const Vector3& point);
// Equal when they rotate alike (their dot product is within 1e-6 of 1).
constexpr bool operator==(const Quaternion& a, const Quaternion& b) {
    return Quaternion::Dot(a, b) > 1.0f - Quaternion::kEpsilon;
}

} // namespace Engine

ORRIN_DECLARE_TYPE(Engine::Quaternion);
