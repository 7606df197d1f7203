#pragma once

#include "Engine/Math/Vector2.h"
#include "Runtime/Type.h"

#include <cstddef>
#include <string>

namespace Engine {

struct Vector3 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;

    // The components in index order: operator[] and every reader of the components go through them.
    static constexpr float Vector3::*COMPONENTS[] = {&Vector3::x, &Vector3::y, &Vector3::z};

    static constexpr float kEpsilon = 1e-5f;
    static constexpr float kEpsilonNormalSqrt = 1e-15f;

    constexpr Vector3() = default;
    constexpr Vector3(float x, float y, float z = 0.0f) : x(x), y(y), z(z) {}
    // A 2D vector as a 3D one with z = 0.
    constexpr Vector3(const Vector2& v) : x(v.x), y(v.y), z(0.0f) {}
    // Drops z.
    explicit constexpr operator Vector2() const { return {x, y}; }

    static constexpr Vector3 get_zero() { return {0.0f, 0.0f, 0.0f}; }
    static constexpr Vector3 get_one() { return {1.0f, 1.0f, 1.0f}; }
    static constexpr Vector3 get_up() { return {0.0f, 1.0f, 0.0f}; }
    static constexpr Vector3 get_down() { return {0.0f, -1.0f, 0.0f}; }
    static constexpr Vector3 get_left() { return {-1.0f, 0.0f, 0.0f}; }
    static constexpr Vector3 get_right() { return {1.0f, 0.0f, 0.0f}; }
    static constexpr Vector3 get_forward() { return {0.0f, 0.0f, 1.0f}; }
    static constexpr Vector3 get_back() { return {0.0f, 0.0f, -1.0f}; }
    static Vector3 get_positiveInfinity();
    static Vector3 get_negativeInfinity();

    // Components by index 0..2; any other index raises an index-out-of-range exception.
    float operator[](int index) const;
    float& operator[](int index);

    float get_magnitude() const;
    constexpr float get_sqrMagnitude() const { return x * x + y * y + z * z; }
    Vector3 get_normalized() const;
    void Normalize();
    void Set(float newX, float newY, float newZ) {
        x = newX;
        y = newY;
        z = newZ;
    }
    void Scale(const Vector3& s) {
        x *= s.x;
        y *= s.y;
        z *= s.z;
    }

    static constexpr float Dot(const Vector3& a, const Vector3& b) {
        return a.x * b.x + a.y * b.y + a.z * b.z;
    }
    static constexpr Vector3 Cross(const Vector3& a, const Vector3& b) {
        return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
    }
    static float Distance(const Vector3& a, const Vector3& b);
    static float Magnitude(const Vector3& v) { return v.get_magnitude(); }
    static float SqrMagnitude(const Vector3& v) { return v.get_sqrMagnitude(); }
    static Vector3 Normalize(const Vector3& v) { return v.get_normalized(); }
    static Vector3 Lerp(const Vector3& a, const Vector3& b, float t);
    static constexpr Vector3 LerpUnclamped(const Vector3& a, const Vector3& b, float t) {
        return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t};
    }
    // Spherical interpolation of directions: the angle and the length are interpolated separately.
    static Vector3 Slerp(const Vector3& a, const Vector3& b, float t);
    static Vector3 SlerpUnclamped(const Vector3& a, const Vector3& b, float t);
    static Vector3 MoveTowards(const Vector3& current, const Vector3& target, float maxDistanceDelta);
    static Vector3 RotateTowards(const Vector3& current, const Vector3& target, float maxRadiansDelta,
                                 float maxMagnitudeDelta);
    static Vector3 SmoothDamp(const Vector3& current, const Vector3& target, Vector3& currentVelocity,
                              float smoothTime, float maxSpeed, float deltaTime);
    static constexpr Vector3 Scale(const Vector3& a, const Vector3& b) {
        return {a.x * b.x, a.y * b.y, a.z * b.z};
    }
    static Vector3 Project(const Vector3& v, const Vector3& onNormal);
    static Vector3 ProjectOnPlane(const Vector3& v, const Vector3& planeNormal);
    static Vector3 Reflect(const Vector3& inDirection, const Vector3& inNormal);
    // Makes `normal` unit length and `tangent` unit length and perpendicular to it.
    static void OrthoNormalize(Vector3& normal, Vector3& tangent);
    // The unsigned angle in degrees between two directions; 0 when either is (nearly) zero.
    static float Angle(const Vector3& from, const Vector3& to);
    // The angle in degrees from `from` to `to`, signed by the side of `axis` their cross product is on.
    static float SignedAngle(const Vector3& from, const Vector3& to, const Vector3& axis);
    static Vector3 ClampMagnitude(const Vector3& v, float maxLength);
    static Vector3 Min(const Vector3& a, const Vector3& b);
    static Vector3 Max(const Vector3& a, const Vector3& b);

    // Exact component equality; operator== is the engine's approximate one.
    bool Equals(const Vector3& other) const { return x == other.x && y == other.y && z == other.z; }
    size_t GetHashCode() const;
    // "(x, y, z)" with two decimals.
    std::string ToString() const;
};

constexpr Vector3 operator+(const Vector3& a, const Vector3& b) {
    return {a.x + b.x, a.y + b.y, a.z + b.z};
}
constexpr Vector3 operator-(const Vector3& a, const Vector3& b) {
    return {a.x - b.x, a.y - b.y, a.z - b.z};
}
constexpr Vector3 operator-(const Vector3& a) {
    return {-a.x, -a.y, -a.z};
}
constexpr Vector3 operator*(const Vector3& a, float d) {
    return {a.x * d, a.y * d, a.z * d};
}
constexpr Vector3 operator*(float d, const Vector3& a) {
    return {a.x * d, a.y * d, a.z * d};
}
constexpr Vector3 operator/(const Vector3& a, float d) {
    return {a.x / d, a.y / d, a.z / d};
}
inline Vector3& operator+=(Vector3& a, const Vector3& b) {
    return a = a + b;
}
inline Vector3& operator-=(Vector3& a, const Vector3& b) {
    return a = a - b;
}
inline Vector3& operator*=(Vector3& a, float d) {
    return a = a * d;
}
inline Vector3& operator/=(Vector3& a, float d) {
    return a = a / d;
}
// Equal when the difference is shorter than 1e-5, as the engine compares vectors.
constexpr bool operator==(const Vector3& a, const Vector3& b) {
    return (a - b).get_sqrMagnitude() < Vector3::kEpsilon * Vector3::kEpsilon;
}

} // namespace Engine

ORRIN_DECLARE_TYPE(Engine::Vector3);
