/*
 * Holds four float components and treats w just like the others: it counts in squared lengths, dot
 * products, scaling and comparison. Shorter vectors widen into it implicitly with the absent
 * components at 0, while narrowing has to be written as a cast because it loses values. The
 * arithmetic operators build new values, and the compound ones assign that result back and return
 * the left operand.
 */
#pragma once

#include "Engine/Math/Vector2.h"
#include "Engine/Math/Vector3.h"
#include "Runtime/Type.h"

#include <cstddef>
#include <string>

namespace Engine {

struct Vector4 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float w = 0.0f;

    // The components in index order: operator[] and every reader of the components go through them.
    static constexpr float Vector4::*COMPONENTS[] = {&Vector4::x, &Vector4::y, &Vector4::z, &Vector4::w};

    static constexpr float kEpsilon = 1e-5f;

    constexpr Vector4() = default;
    constexpr Vector4(float x, float y, float z = 0.0f, float w = 0.0f) : x(x), y(y), z(z), w(w) {}
    constexpr Vector4(const Vector3& v) : x(v.x), y(v.y), z(v.z), w(0.0f) {}
    constexpr Vector4(const Vector2& v) : x(v.x), y(v.y), z(0.0f), w(0.0f) {}
    // Drops w without dividing by it: (2, 4, 6, 2) becomes (2, 4, 6).
    explicit constexpr operator Vector3() const { return {x, y, z}; }
    explicit constexpr operator Vector2() const { return {x, y}; }

    static constexpr Vector4 get_zero() { return {0.0f, 0.0f, 0.0f, 0.0f}; }
    static constexpr Vector4 get_one() { return {1.0f, 1.0f, 1.0f, 1.0f}; }
    static Vector4 get_positiveInfinity();
    static Vector4 get_negativeInfinity();

    // Components by index 0..3; any other index raises an index-out-of-range exception.
    float operator[](int index) const;
    float& operator[](int index);

    float get_magnitude() const;
    constexpr float get_sqrMagnitude() const { return x * x + y * y + z * z + w * w; }
    Vector4 get_normalized() const;
    void Normalize();
    void Set(float newX, float newY, float newZ, float newW) { *this = {newX, newY, newZ, newW}; }
    void Scale(const Vector4& s) {
        x *= s.x;
        y *= s.y;
        z *= s.z;
        w *= s.w;
    }

    static constexpr float Dot(const Vector4& a, const Vector4& b) {
        return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
    }
    static float Distance(const Vector4& a, const Vector4& b);
    static Vector4 Lerp(const Vector4& a, const Vector4& b, float t);
    // t is not clamped, so values outside 0..1 extrapolate: from 2 to 4 with t = 1.5 gives 5.
    static constexpr Vector4 LerpUnclamped(const Vector4& a, const Vector4& b, float t) {
        return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t, a.w + (b.w - a.w) * t};
    }
    static Vector4 MoveTowards(const Vector4& current, const Vector4& target, float maxDistanceDelta);
    static constexpr Vector4 Scale(const Vector4& a, const Vector4& b) {
        return {a.x * b.x, a.y * b.y, a.z * b.z, a.w * b.w};
    }
    static Vector4 Project(const Vector4& a, const Vector4& b);
    static Vector4 Min(const Vector4& a, const Vector4& b);
    static Vector4 Max(const Vector4& a, const Vector4& b);

    // No tolerance here: a NaN component makes a vector unequal even to itself, while 0 and -0
    // compare equal.
    bool Equals(const Vector4& other) const {
        return x == other.x && y == other.y && z == other.z && w == other.w;
    }
    size_t GetHashCode() const;
    // "(x, y, z, w)" with two decimals.
    std::string ToString() const;
};

constexpr Vector4 operator+(const Vector4& a, const Vector4& b) {
    return {a.x + b.x, a.y + b.y, a.z + b.z, a.w + b.w};
}
constexpr Vector4 operator-(const Vector4& a, const Vector4& b) {
    return {a.x - b.x, a.y - b.y, a.z - b.z, a.w - b.w};
}
constexpr Vector4 operator-(const Vector4& a) {
    return {-a.x, -a.y, -a.z, -a.w};
}
constexpr Vector4 operator*(const Vector4& a, float d) {
    return {a.x * d, a.y * d, a.z * d, a.w * d};
}
constexpr Vector4 operator*(float d, const Vector4& a) {
    return a * d;
}
// A zero divisor is not checked and raises nothing: under IEEE arithmetic the components become
// infinite, or NaN where they were 0.
constexpr Vector4 operator/(const Vector4& a, float d) {
    return {a.x / d, a.y / d, a.z / d, a.w / d};
}
inline Vector4& operator+=(Vector4& a, const Vector4& b) {
    return a = a + b;
}
inline Vector4& operator-=(Vector4& a, const Vector4& b) {
    return a = a - b;
}
inline Vector4& operator*=(Vector4& a, float d) {
    return a = a * d;
}
inline Vector4& operator/=(Vector4& a, float d) {
    return a = a / d;
}
// Compares the squared length of the difference with 1e-10, which avoids a square root. A gap of
// 6e-6 in x alone passes (3.6e-11), but the same gap in all four components does not (1.44e-10).
// Equal infinities in the same component subtract to NaN, so the result is false where Equals
// gives true.
constexpr bool operator==(const Vector4& a, const Vector4& b) {
    return (a - b).get_sqrMagnitude() < Vector4::kEpsilon * Vector4::kEpsilon;
}

} // namespace Engine

ORRIN_DECLARE_TYPE(Engine::Vector4);
