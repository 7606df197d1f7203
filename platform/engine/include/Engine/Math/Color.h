#pragma once

#include "Engine/Math/Vector4.h"
#include "Runtime/Type.h"

#include <cstddef>
#include <string>

namespace Engine {

// A linear RGBA colour with float components, nominally in [0, 1].
struct Color {
    float r = 0.0f;
    float g = 0.0f;
    float b = 0.0f;
    float a = 0.0f;

    // The components in index order: operator[] and every reader of the components go through them.
    static constexpr float Color::*COMPONENTS[] = {&Color::r, &Color::g, &Color::b, &Color::a};

    constexpr Color() = default;
    constexpr Color(float r, float g, float b, float a = 1.0f) : r(r), g(g), b(b), a(a) {}
    explicit constexpr Color(const Vector4& v) : r(v.x), g(v.y), b(v.z), a(v.w) {}
    explicit constexpr operator Vector4() const { return {r, g, b, a}; }

    static constexpr Color get_red() { return {1, 0, 0, 1}; }
    static constexpr Color get_green() { return {0, 1, 0, 1}; }
    static constexpr Color get_blue() { return {0, 0, 1, 1}; }
    static constexpr Color get_white() { return {1, 1, 1, 1}; }
    static constexpr Color get_black() { return {0, 0, 0, 1}; }
    static constexpr Color get_yellow() { return {1, 0.921568632f, 0.0156862754f, 1}; }
    static constexpr Color get_cyan() { return {0, 1, 1, 1}; }
    static constexpr Color get_magenta() { return {1, 0, 1, 1}; }
    static constexpr Color get_gray() { return {0.5f, 0.5f, 0.5f, 1}; }
    static constexpr Color get_grey() { return {0.5f, 0.5f, 0.5f, 1}; }
    static constexpr Color get_clear() { return {0, 0, 0, 0}; }

    // Components by index 0..3; any other index raises an index-out-of-range exception.
    float operator[](int index) const;
    float& operator[](int index);

    float get_grayscale() const { return 0.299f * r + 0.587f * g + 0.114f * b; }
    float get_maxColorComponent() const;
    // The colour converted from gamma (sRGB) to linear space, and back; alpha is kept.
    Color get_linear() const;
    Color get_gamma() const;

    static Color Lerp(const Color& a, const Color& b, float t);
    static constexpr Color LerpUnclamped(const Color& a, const Color& b, float t) {
        return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
    }
    // Hue, saturation and value in [0, 1]; `hdr` false clamps the result into [0, 1].
    static Color HSVToRGB(float h, float s, float v, bool hdr = true);
    static void RGBToHSV(const Color& rgb, float& h, float& s, float& v);

    bool Equals(const Color& other) const {
        return r == other.r && g == other.g && b == other.b && a == other.a;
    }
    size_t GetHashCode() const;
    // "RGBA(r, g, b, a)" with three decimals.
    std::string ToString() const;
};

constexpr Color operator+(const Color& x, const Color& y) {
    return {x.r + y.r, x.g + y.g, x.b + y.b, x.a + y.a};
}
constexpr Color operator-(const Color& x, const Color& y) {
    return {x.r - y.r, x.g - y.g, x.b - y.b, x.a - y.a};
}
constexpr Color operator*(const Color& x, const Color& y) {
    return {x.r * y.r, x.g * y.g, x.b * y.b, x.a * y.a};
}
constexpr Color operator*(const Color& x, float d) {
    return {x.r * d, x.g * d, x.b * d, x.a * d};
}
constexpr Color operator*(float d, const Color& x) {
    return x * d;
}
constexpr Color operator/(const Color& x, float d) {
    return {x.r / d, x.g / d, x.b / d, x.a / d};
}
// Approximate, as the engine compares colours: through their vector form.
constexpr bool operator==(const Color& x, const Color& y) {
    return static_cast<Vector4>(x) == static_cast<Vector4>(y);
}

} // namespace Engine

ORRIN_DECLARE_TYPE(Engine::Color);
