/*
 * Holds a pair of floats and the arithmetic on it, mostly constexpr so that constants can be
 * folded at compile time. The non-static Set and Scale and the compound operators change a vector
 * in place, while the static Scale and the plain operators build a new one. The compound operators
 * are written in terms of the plain ones. Equality rests on subtraction and the squared length, so
 * a change to either alters which vectors count as equal.
 */
#pragma once

#include "Runtime/Type.h"

#include <cstddef>
#include <string>

namespace Engine {

struct Vector2 {
    float x = 0.0f;
    float y = 0.0f;

    // The components in index order: operator[] and every reader of the components go through them.
    static constexpr float Vector2::*COMPONENTS[] = {&Vector2::x, &Vector2::y};

    // A distance, not a squared one: operator== squares it before comparing it with a squared
    // length.
    static constexpr float kEpsilon = 1e-5f;
    static constexpr float kEpsilonNormalSqrt = 1e-15f;

    constexpr Vector2() = default;
    constexpr Vector2(float x, float y) : x(x), y(y) {}

    static constexpr Vector2 get_zero() { return {0.0f, 0.0f}; }
    static constexpr Vector2 get_one() { return {1.0f, 1.0f}; }
    static constexpr Vector2 get_up() { return {0.0f, 1.0f}; }
    static constexpr Vector2 get_down() { return {0.0f, -1.0f}; }
    static constexpr Vector2 get_left() { return {-1.0f, 0.0f}; }
    static constexpr Vector2 get_right() { return {1.0f, 0.0f}; }
    static Vector2 get_positiveInfinity();
    static Vector2 get_negativeInfinity();

    // Components by index 0..1; any other index raises an index-out-of-range exception.
    float operator[](int index) const;
    float& operator[](int index);

    float get_magnitude() const;
    // Avoids the square root, so compare it with a squared limit: (3, 4) gives 25, to be tested
    // against 5 * 5.
    constexpr float get_sqrMagnitude() const { return x * x + y * y; }
    Vector2 get_normalized() const;
    void Normalize();
    void Set(float newX, float newY) {
        x = newX;
        y = newY;
    }
    void Scale(const Vector2& s) {
        x *= s.x;
        y *= s.y;
    }

    static constexpr float Dot(const Vector2& a, const Vector2& b) { return a.x * b.x + a.y * b.y; }
    static float Distance(const Vector2& a, const Vector2& b);
    static Vector2 Lerp(const Vector2& a, const Vector2& b, float t);
    // A t outside [0, 1] runs past the ends: from (0, 0) to (10, 20), 1.5 gives (15, 30).
    static constexpr Vector2 LerpUnclamped(const Vector2& a, const Vector2& b, float t) {
        return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
    }
    static Vector2 MoveTowards(const Vector2& current, const Vector2& target, float maxDistanceDelta);
    static constexpr Vector2 Scale(const Vector2& a, const Vector2& b) { return {a.x * b.x, a.y * b.y}; }
    static Vector2 Reflect(const Vector2& inDirection, const Vector2& inNormal);
    // A quarter turn counter-clockwise that keeps the length: (1, 0) becomes (0, 1).
    static constexpr Vector2 Perpendicular(const Vector2& v) { return {-v.y, v.x}; }
    // The unsigned angle in degrees between two directions; 0 when either is (nearly) zero.
    static float Angle(const Vector2& from, const Vector2& to);
    // The angle in degrees from `from` to `to`, positive counter-clockwise.
    static float SignedAngle(const Vector2& from, const Vector2& to);
    static Vector2 ClampMagnitude(const Vector2& v, float maxLength);
    static float SqrMagnitude(const Vector2& v) { return v.get_sqrMagnitude(); }
    static Vector2 Min(const Vector2& a, const Vector2& b);
    static Vector2 Max(const Vector2& a, const Vector2& b);
    // The velocity is a non-const reference because the caller holds it from one call to the next.
    static Vector2 SmoothDamp(const Vector2& current, const Vector2& target, Vector2& currentVelocity,
                              float smoothTime, float maxSpeed, float deltaTime);

    // Exact component equality; operator== is the engine's approximate one.
    bool Equals(const Vector2& other) const { return x == other.x && y == other.y; }
    size_t GetHashCode() const;
    // "(x, y)" with two decimals.
    std::string ToString() const;
};

constexpr Vector2 operator+(const Vector2& a, const Vector2& b) {
    return {a.x + b.x, a.y + b.y};
}
constexpr Vector2 operator-(const Vector2& a, const Vector2& b) {
    return {a.x - b.x, a.y - b.y};
}
// Component by component, not a dot product: (2, 3) * (4, 5) is (8, 15), where Dot gives 23.
constexpr Vector2 operator*(const Vector2& a, const Vector2& b) {
    return {a.x * b.x, a.y * b.y};
}
constexpr Vector2 operator/(const Vector2& a, const Vector2& b) {
    return {a.x / b.x, a.y / b.y};
}
constexpr Vector2 operator-(const Vector2& a) {
    return {-a.x, -a.y};
}
constexpr Vector2 operator*(const Vector2& a, float d) {
    return {a.x * d, a.y * d};
}
constexpr Vector2 operator*(float d, const Vector2& a) {
    return {a.x * d, a.y * d};
}
constexpr Vector2 operator/(const Vector2& a, float d) {
    return {a.x / d, a.y / d};
}
inline Vector2& operator+=(Vector2& a, const Vector2& b) {
    return a = a + b;
}
inline Vector2& operator-=(Vector2& a, const Vector2& b) {
    return a = a - b;
}
inline Vector2& operator*=(Vector2& a, float d) {
    return a = a * d;
}
// The divisor is passed by value, so dividing a vector by its own x works: (4, 2) becomes (1,
// 0.5), with y still divided by the old x.
inline Vector2& operator/=(Vector2& a, float d) {
    return a = a / d;
}
// Equal when the difference is shorter than 1e-5, as the engine compares vectors.
constexpr bool operator==(const Vector2& a, const Vector2& b) {
    // Both sides are squared to avoid a root. Components 0.000006 apart on both axes give 7.2e-11,
    // under 1e-10, so they are equal. The relation isn't transitive: small steps can add up to an
    // unequal pair.
    return (a - b).get_sqrMagnitude() < Vector2::kEpsilon * Vector2::kEpsilon;
}

} // namespace Engine

ORRIN_DECLARE_TYPE(Engine::Vector2);
