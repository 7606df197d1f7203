#pragma once

#include "Engine/Math/Vector2Int.h"
#include "Runtime/Type.h"

#include <cstddef>
#include <string>
#include <vector>

namespace Engine {

// An axis-aligned rectangle of integer cells by its minimum corner and size.
struct RectInt {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    // The components in the order values are built from and taken apart into.
    static constexpr int RectInt::*COMPONENTS[] = {&RectInt::x, &RectInt::y, &RectInt::width,
                                                   &RectInt::height};

    constexpr RectInt() = default;
    constexpr RectInt(int x, int y, int width, int height) : x(x), y(y), width(width), height(height) {}
    constexpr RectInt(const Vector2Int& position, const Vector2Int& size)
        : x(position.x), y(position.y), width(size.x), height(size.y) {}

    constexpr Vector2Int get_position() const { return {x, y}; }
    void set_position(const Vector2Int& v) {
        x = v.x;
        y = v.y;
    }
    constexpr Vector2Int get_size() const { return {width, height}; }
    void set_size(const Vector2Int& v) {
        width = v.x;
        height = v.y;
    }
    constexpr Vector2 get_center() const { return {x + width / 2.0f, y + height / 2.0f}; }
    // The minimum and maximum of the two edges, whatever the sign of the size.
    int get_xMin() const { return width < 0 ? x + width : x; }
    int get_yMin() const { return height < 0 ? y + height : y; }
    int get_xMax() const { return width < 0 ? x : x + width; }
    int get_yMax() const { return height < 0 ? y : y + height; }
    void set_xMin(int v) {
        int xMax = get_xMax();
        x = v;
        width = xMax - x;
    }
    void set_yMin(int v) {
        int yMax = get_yMax();
        y = v;
        height = yMax - y;
    }
    void set_xMax(int v) { width = v - x; }
    void set_yMax(int v) { height = v - y; }
    Vector2Int get_min() const { return {get_xMin(), get_yMin()}; }
    void set_min(const Vector2Int& v) {
        set_xMin(v.x);
        set_yMin(v.y);
    }
    Vector2Int get_max() const { return {get_xMax(), get_yMax()}; }
    void set_max(const Vector2Int& v) {
        set_xMax(v.x);
        set_yMax(v.y);
    }

    void SetMinMax(const Vector2Int& minPosition, const Vector2Int& maxPosition) {
        set_min(minPosition);
        set_max(maxPosition);
    }
    // Clips this rectangle to `bounds`.
    void ClampToBounds(const RectInt& bounds);
    // Inclusive of the minimum edges, exclusive of the maximum ones.
    bool Contains(const Vector2Int& position) const;
    bool Overlaps(const RectInt& other) const;
    // Every cell inside, row by row from the minimum corner.
    std::vector<Vector2Int> get_allPositionsWithin() const;

    bool Equals(const RectInt& other) const {
        return x == other.x && y == other.y && width == other.width && height == other.height;
    }
    size_t GetHashCode() const;
    // "(x:0, y:0, width:0, height:0)".
    std::string ToString() const;
};

constexpr bool operator==(const RectInt& a, const RectInt& b) {
    return a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height;
}

} // namespace Engine

ORRIN_DECLARE_TYPE(Engine::RectInt);
