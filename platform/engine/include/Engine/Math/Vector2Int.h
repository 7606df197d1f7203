/*
 * Holds a pair of ints for whole-number positions and sizes, with arithmetic that stays in ints
 * and an exact equality. It converts to Vector2 implicitly, so an expression mixing the two types,
 * such as a sum or a comparison, is worked out in floats by Vector2's operators. The hash at the
 * end lets it serve as a key in the standard unordered containers.
 */
#pragma once

#include "Engine/Math/Vector2.h"
#include "Runtime/Type.h"

#include <cstddef>
#include <string>

namespace Engine {

struct Vector2Int {
    int x = 0;
    int y = 0;

    // The components in index order: operator[] and every reader of the components go through them.
    static constexpr int Vector2Int::*COMPONENTS[] = {&Vector2Int::x, &Vector2Int::y};

    constexpr Vector2Int() = default;
    constexpr Vector2Int(int x, int y) : x(x), y(y) {}
    // Exact for components up to 16777216 in size; beyond that a float can't hold every int, and
    // 16777217 becomes 16777216.
    constexpr operator Vector2() const { return {static_cast<float>(x), static_cast<float>(y)}; }

    static constexpr Vector2Int get_zero() { return {0, 0}; }
    static constexpr Vector2Int get_one() { return {1, 1}; }
    static constexpr Vector2Int get_up() { return {0, 1}; }
    static constexpr Vector2Int get_down() { return {0, -1}; }
    static constexpr Vector2Int get_left() { return {-1, 0}; }
    static constexpr Vector2Int get_right() { return {1, 0}; }

    // Components by index 0..1; any other index raises an index-out-of-range exception.
    int operator[](int index) const;
    int& operator[](int index);

    float get_magnitude() const;
    // The sum must fit in an int, as signed overflow is undefined: (32767, 32767) gives
    // 2147352578, which fits, while (32768, 32768) is already one too many.
    constexpr int get_sqrMagnitude() const { return x * x + y * y; }
    void Set(int newX, int newY) {
        x = newX;
        y = newY;
    }
    void Scale(const Vector2Int& s) {
        x *= s.x;
        y *= s.y;
    }
    // Clamps each component into the box [min, max].
    void Clamp(const Vector2Int& min, const Vector2Int& max);

    static float Distance(const Vector2Int& a, const Vector2Int& b);
    static Vector2Int Min(const Vector2Int& a, const Vector2Int& b);
    static Vector2Int Max(const Vector2Int& a, const Vector2Int& b);
    static constexpr Vector2Int Scale(const Vector2Int& a, const Vector2Int& b) {
        return {a.x * b.x, a.y * b.y};
    }
    // Vector2 has no implicit conversion back, so the caller must pick the rounding through one of
    // these three.
    static Vector2Int FloorToInt(const Vector2& v);
    static Vector2Int CeilToInt(const Vector2& v);
    static Vector2Int RoundToInt(const Vector2& v);

    bool Equals(const Vector2Int& other) const { return x == other.x && y == other.y; }
    size_t GetHashCode() const;
    // "(x, y)".
    std::string ToString() const;
};

constexpr Vector2Int operator+(const Vector2Int& a, const Vector2Int& b) {
    return {a.x + b.x, a.y + b.y};
}
constexpr Vector2Int operator-(const Vector2Int& a, const Vector2Int& b) {
    return {a.x - b.x, a.y - b.y};
}
constexpr Vector2Int operator*(const Vector2Int& a, const Vector2Int& b) {
    return {a.x * b.x, a.y * b.y};
}
constexpr Vector2Int operator-(const Vector2Int& a) {
    return {-a.x, -a.y};
}
constexpr Vector2Int operator*(const Vector2Int& a, int d) {
    return {a.x * d, a.y * d};
}
constexpr Vector2Int operator*(int d, const Vector2Int& a) {
    return {a.x * d, a.y * d};
}
// Integer division truncating toward zero; a zero divisor raises a division exception.
Vector2Int operator/(const Vector2Int& a, int d);
inline Vector2Int& operator+=(Vector2Int& a, const Vector2Int& b) {
    return a = a + b;
}
inline Vector2Int& operator-=(Vector2Int& a, const Vector2Int& b) {
    return a = a - b;
}
// Exact, unlike Vector2's. Comparing with a Vector2 converts this side and uses the approximate
// test instead.
constexpr bool operator==(const Vector2Int& a, const Vector2Int& b) {
    return a.x == b.x && a.y == b.y;
}

} // namespace Engine

ORRIN_DECLARE_TYPE(Engine::Vector2Int);

// Vectors that are equal must hash alike, so GetHashCode has to depend on nothing but x and y.
// Being noexcept, this call ends the program if GetHashCode throws.
template <> struct std::hash<Engine::Vector2Int> {
    size_t operator()(const Engine::Vector2Int& v) const noexcept { return v.GetHashCode(); }
};
