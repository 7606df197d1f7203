#pragma once

#include "Engine/Math/Vector2.h"
#include "Engine/Math/Vector3.h"
#include "Runtime/Type.h"

#include <cstddef>
#include <string>

namespace Engine {

// An axis-aligned rectangle by its minimum corner and size; width and height may be negative.
struct Rect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;

    // The components in the order values are built from and taken apart into.
    static constexpr float Rect::*COMPONENTS[] = {&Rect::x, &Rect::y, &Rect::width, &Rect::height};

    constexpr Rect() = default;
    constexpr Rect(float x, float y, float width, float height) : x(x), y(y), width(width), height(height) {}
    constexpr Rect(const Vector2& position, const Vector2& size)
        : x(position.x), y(position.y), width(size.x), height(size.y) {}

    static constexpr Rect get_zero() { return {}; }
    static constexpr Rect MinMaxRect(float xmin, float ymin, float xmax, float ymax) {
        return {xmin, ymin, xmax - xmin, ymax - ymin};
    }

    constexpr Vector2 get_position() const { return {x, y}; }
    void set_position(const Vector2& v) {
        x = v.x;
        y = v.y;
    }
    constexpr Vector2 get_size() const { return {width, height}; }
    void set_size(const Vector2& v) {
        width = v.x;
        height = v.y;
    }
    constexpr Vector2 get_center() const { return {x + width / 2.0f, y + height / 2.0f}; }
    void set_center(const Vector2& v) {
        x = v.x - width / 2.0f;
        y = v.y - height / 2.0f;
    }
    constexpr Vector2 get_min() const { return {get_xMin(), get_yMin()}; }
    void set_min(const Vector2& v) {
        set_xMin(v.x);
        set_yMin(v.y);
    }
    constexpr Vector2 get_max() const { return {get_xMax(), get_yMax()}; }
    void set_max(const Vector2& v) {
        set_xMax(v.x);
        set_yMax(v.y);
    }
    constexpr float get_xMin() const { return x; }
    constexpr float get_yMin() const { return y; }
    constexpr float get_xMax() const { return x + width; }
    constexpr float get_yMax() const { return y + height; }
    // Moving one edge keeps the opposite edge where it is.
    void set_xMin(float v) {
        float xMax = get_xMax();
        x = v;
        width = xMax - x;
    }
    void set_yMin(float v) {
        float yMax = get_yMax();
        y = v;
        height = yMax - y;
    }
    void set_xMax(float v) { width = v - x; }
    void set_yMax(float v) { height = v - y; }

    void Set(float newX, float newY, float newWidth, float newHeight) {
        x = newX;
        y = newY;
        width = newWidth;
        height = newHeight;
    }
    // Inclusive of the minimum edges, exclusive of the maximum ones. With `allowInverse`, a rectangle of
    // negative size contains the points between its edges too.
    bool Contains(const Vector2& point) const;
    bool Contains(const Vector3& point) const { return Contains(Vector2(point.x, point.y)); }
    bool Contains(const Vector3& point, bool allowInverse) const;
    bool Overlaps(const Rect& other) const;
    bool Overlaps(const Rect& other, bool allowInverse) const;

    static Vector2 NormalizedToPoint(const Rect& rect, const Vector2& normalizedCoordinates);
    static Vector2 PointToNormalized(const Rect& rect, const Vector2& point);

    bool Equals(const Rect& other) const {
        return x == other.x && y == other.y && width == other.width && height == other.height;
    }
    size_t GetHashCode() const;
    // "(x:0.00, y:0.00, width:0.00, height:0.00)".
    std::string ToString() const;
};

constexpr bool operator==(const Rect& a, const Rect& b) {
    return a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height;
}

} // namespace Engine

ORRIN_DECLARE_TYPE(Engine::Rect);
