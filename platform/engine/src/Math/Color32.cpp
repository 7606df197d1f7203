/*
 * Packs float colours into four bytes and blends, indexes, hashes and prints them. Lerp clamps t
 * and hands over to LerpUnclamped, which blends the four channels separately through LerpByte.
 */
#include "Engine/Math/Color32.h"
#include "Engine/Math/Mathf.h"
#include "MathSupport.h"

#include <cmath>

ORRIN_DEFINE_TYPE(Engine::Color32, "Color32", Runtime::TypeKind::Math)

namespace Engine {

namespace {

// Clamping first keeps the scaled value within 0 to 255, so the cast cannot overflow; 0.2 becomes
// 51 and 1.7 becomes 255.
uint8_t ToByte(float c) {
    return static_cast<uint8_t>(Mathf::Round(Mathf::Clamp01(c) * 255.0f));
}

// The difference y - x is taken as int, so falling channels work: 200 to 100 at t 0.5 gives 150,
// at t 3 gives -100, stored as 0.
uint8_t LerpByte(uint8_t x, uint8_t y, float t) {
    // Truncated toward zero, then kept inside a byte for extrapolations.
    float v = static_cast<float>(x) + static_cast<float>(y - x) * t;
    return static_cast<uint8_t>(Mathf::Clamp(std::trunc(v), 0.0f, 255.0f));
}

} // namespace

Color32::Color32(const Color& c) : r(ToByte(c.r)), g(ToByte(c.g)), b(ToByte(c.b)), a(ToByte(c.a)) {}

uint8_t Color32::operator[](int index) const {
    return MathSupport::Component(*this, COMPONENTS, index, "Color32");
}

uint8_t& Color32::operator[](int index) {
    return MathSupport::Component(*this, COMPONENTS, index, "Color32");
}

Color32 Color32::Lerp(const Color32& x, const Color32& y, float t) {
    return LerpUnclamped(x, y, Mathf::Clamp01(t));
}

Color32 Color32::LerpUnclamped(const Color32& x, const Color32& y, float t) {
    return {LerpByte(x.r, y.r, t), LerpByte(x.g, y.g, t), LerpByte(x.b, y.b, t), LerpByte(x.a, y.a, t)};
}

size_t Color32::GetHashCode() const {
    return (static_cast<size_t>(r) << 24) | (static_cast<size_t>(g) << 16) | (static_cast<size_t>(b) << 8) |
           a;
}

std::string Color32::ToString() const {
    return "RGBA(" + std::to_string(r) + ", " + std::to_string(g) + ", " + std::to_string(b) + ", " +
           std::to_string(a) + ")";
}

} // namespace Engine
