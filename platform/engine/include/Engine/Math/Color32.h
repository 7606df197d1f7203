#pragma once

#include "Engine/Math/Color.h"
#include "Runtime/Type.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace Engine {

// An RGBA colour with one byte per component.
struct Color32 {
    uint8_t r = 0;
    uint8_t g = 0;
    uint8_t b = 0;
    uint8_t a = 0;

    // The components in index order: operator[] and every reader of the components go through them.
    static constexpr uint8_t Color32::*COMPONENTS[] = {&Color32::r, &Color32::g, &Color32::b, &Color32::a};

    constexpr Color32() = default;
    constexpr Color32(uint8_t r, uint8_t g, uint8_t b, uint8_t a) : r(r), g(g), b(b), a(a) {}
    // Each component clamped to [0, 1], scaled by 255 and rounded.
    Color32(const Color& c);
    operator Color() const { return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f}; }

    // Components by index 0..3; any other index raises an index-out-of-range exception.
    uint8_t operator[](int index) const;
    uint8_t& operator[](int index);

    static Color32 Lerp(const Color32& x, const Color32& y, float t);
    static Color32 LerpUnclamped(const Color32& x, const Color32& y, float t);

    bool Equals(const Color32& other) const {
        return r == other.r && g == other.g && b == other.b && a == other.a;
    }
    size_t GetHashCode() const;
    // "RGBA(r, g, b, a)".
    std::string ToString() const;
};

constexpr bool operator==(const Color32& x, const Color32& y) {
    return x.r == y.r && x.g == y.g && x.b == y.b && x.a == y.a;
}

} // namespace Engine

ORRIN_DECLARE_TYPE(Engine::Color32);
