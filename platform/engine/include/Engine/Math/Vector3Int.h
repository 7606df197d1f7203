/*
 * Holds three whole-number components, with arithmetic that stays in int and works component by
 * component. Magnitude and distance come out as float, and a value turns into a Vector3 without a
 * cast, while the way back goes through FloorToInt, CeilToInt or RoundToInt, so the caller picks
 * the rounding. Equality is exact, which lets the hash at the end serve the type as a container
 * key.
 */
#pragma once

#include "Engine/Math/Vector2Int.h"
#include "Engine/Math/Vector3.h"
#include "Runtime/Type.h"

#include <cstddef>
#include <string>

namespace Engine {

struct Vector3Int {
    int x = 0;
    int y = 0;
    int z = 0;

    // The components in index order: operator[] and every reader of the components go through them.
    static constexpr int Vector3Int::*COMPONENTS[] = {&Vector3Int::x, &Vector3Int::y, &Vector3Int::z};

    constexpr Vector3Int() = default;
    constexpr Vector3Int(int x, int y, int z = 0) : x(x), y(y), z(z) {}
    // Implicit, so an integer vector can be passed where a Vector3 is expected. A float holds
    // every whole number exactly up to 16777216; 16777217 is rounded to 16777216.
    constexpr operator Vector3() const {
        return {static_cast<float>(x), static_cast<float>(y), static_cast<float>(z)};
    }
    // Drops z.
    explicit constexpr operator Vector2Int() const { return {x, y}; }

    static constexpr Vector3Int get_zero() { return {0, 0, 0}; }
    static constexpr Vector3Int get_one() { return {1, 1, 1}; }
    static constexpr Vector3Int get_up() { return {0, 1, 0}; }
    static constexpr Vector3Int get_down() { return {0, -1, 0}; }
    static constexpr Vector3Int get_left() { return {-1, 0, 0}; }
    static constexpr Vector3Int get_right() { return {1, 0, 0}; }
    static constexpr Vector3Int get_forward() { return {0, 0, 1}; }
    static constexpr Vector3Int get_back() { return {0, 0, -1}; }

    // Components by index 0..2; any other index raises an index-out-of-range exception.
    int operator[](int index) const;
    int& operator[](int index);

    float get_magnitude() const;
    // Stays in int, so the three squares and their sum must fit one: a single component of 46340
    // gives 2147395600, while 46341 overflows.
    constexpr int get_sqrMagnitude() const { return x * x + y * y + z * z; }
    void Set(int newX, int newY, int newZ) {
        x = newX;
        y = newY;
        z = newZ;
    }
    // Changes this vector in place, unlike the static overload, which returns the product.
    void Scale(const Vector3Int& s) {
        x *= s.x;
        y *= s.y;
        z *= s.z;
    }
    void Clamp(const Vector3Int& min, const Vector3Int& max);

    static float Distance(const Vector3Int& a, const Vector3Int& b);
    static Vector3Int Min(const Vector3Int& a, const Vector3Int& b);
    static Vector3Int Max(const Vector3Int& a, const Vector3Int& b);
    static constexpr Vector3Int Scale(const Vector3Int& a, const Vector3Int& b) {
        return {a.x * b.x, a.y * b.y, a.z * b.z};
    }
    static Vector3Int FloorToInt(const Vector3& v);
    static Vector3Int CeilToInt(const Vector3& v);
    static Vector3Int RoundToInt(const Vector3& v);

    bool Equals(const Vector3Int& other) const { return x == other.x && y == other.y && z == other.z; }
    size_t GetHashCode() const;
    // "(x, y, z)".
    std::string ToString() const;
};

constexpr Vector3Int operator+(const Vector3Int& a, const Vector3Int& b) {
    return {a.x + b.x, a.y + b.y, a.z + b.z};
}
constexpr Vector3Int operator-(const Vector3Int& a, const Vector3Int& b) {
    return {a.x - b.x, a.y - b.y, a.z - b.z};
}
// Component by component, not a dot or cross product: (1, 2, 3) * (4, 5, 6) is (4, 10, 18).
constexpr Vector3Int operator*(const Vector3Int& a, const Vector3Int& b) {
    return {a.x * b.x, a.y * b.y, a.z * b.z};
}
constexpr Vector3Int operator-(const Vector3Int& a) {
    return {-a.x, -a.y, -a.z};
}
constexpr Vector3Int operator*(const Vector3Int& a, int d) {
    return {a.x * d, a.y * d, a.z * d};
}
constexpr Vector3Int operator*(int d, const Vector3Int& a) {
    return {a.x * d, a.y * d, a.z * d};
}
// Integer division truncating toward zero; a zero divisor raises a division exception.
Vector3Int operator/(const Vector3Int& a, int d);
inline Vector3Int& operator+=(Vector3Int& a, const Vector3Int& b) {
    return a = a + b;
}
inline Vector3Int& operator-=(Vector3Int& a, const Vector3Int& b) {
    return a = a - b;
}
// Exact, with no tolerance as in Vector3. It agrees with Equals, and equal keys must also give
// equal GetHashCode values for hashed containers to find them.
constexpr bool operator==(const Vector3Int& a, const Vector3Int& b) {
    return a.x == b.x && a.y == b.y && a.z == b.z;
}

} // namespace Engine

ORRIN_DECLARE_TYPE(Engine::Vector3Int);

template <> struct std::hash<Engine::Vector3Int> {
    size_t operator()(const Engine::Vector3Int& v) const noexcept { return v.GetHashCode(); }
};
