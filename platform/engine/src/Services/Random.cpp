/*
 * Draws pseudo-random numbers from one process-wide xorshift state of four 32-bit words. Next
 * advances that state, and the ranges, points, rotation and colour are all shaped from its output.
 * The same seed and the same sequence of calls therefore repeat the same numbers, while an extra
 * draw anywhere shifts what follows.
 */
#include "Engine/Services/Random.h"
#include "Engine/Math/Mathf.h"

#include <cmath>

namespace Engine {

namespace {

// Each word is the one before times the multiplier plus 1, modulo 2^32. Seed 0 gives 0, 1,
// 1812433254 and so on, so the state is never all zeros, which xorshift could not leave.
Random::State Seeded(int seed) {
    Random::State s;
    s.s0 = static_cast<uint32_t>(seed);
    s.s1 = s.s0 * 1812433253u + 1u;
    s.s2 = s.s1 * 1812433253u + 1u;
    s.s3 = s.s2 * 1812433253u + 1u;
    return s;
}

Random::State& Current() {
    static Random::State state = Seeded(0);
    return state;
}

} // namespace

void Random::InitState(int seed) {
    Current() = Seeded(seed);
}

Random::State Random::get_state() {
    return Current();
}

void Random::set_state(const State& state) {
    Current() = state;
}

// The oldest word drops out, the others move down one place, and the new last word is also the
// result.
uint32_t Random::Next() {
    auto& s = Current();
    uint32_t t = s.s0 ^ (s.s0 << 11);
    s.s0 = s.s1;
    s.s1 = s.s2;
    s.s2 = s.s3;
    s.s3 = s.s3 ^ (s.s3 >> 19) ^ t ^ (t >> 8);
    return s.s3;
}

int Random::Range(int minInclusive, int maxExclusive) {
    // An empty or reversed range returns its lower bound without a draw, so the state does not
    // advance.
    if (maxExclusive <= minInclusive)
        return minInclusive;
    // Worked out in 64 bits because the full int range spans 4294967295. For 3 to 7 the span is 4,
    // and a draw of 10 gives 3 + 2 = 5.
    uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(maxExclusive) - minInclusive);
    return static_cast<int>(minInclusive + static_cast<int64_t>(Next() % span));
}

float Random::Range(float minInclusive, float maxInclusive) {
    return Mathf::LerpUnclamped(minInclusive, maxInclusive, get_value());
}

float Random::get_value() {
    // The low 23 bits are divided by their own maximum, so both 0 and 1 can come out.
    return static_cast<float>(Next() & 0x7FFFFFu) / static_cast<float>(0x7FFFFFu);
}

Vector2 Random::get_insideUnitCircle() {
    float angle = get_value() * 2.0f * Mathf::PI;
    // The square root spreads points evenly over the area; a plain radius would crowd them at the
    // centre.
    float radius = std::sqrt(get_value());
    return {radius * std::cos(angle), radius * std::sin(angle)};
}

Vector3 Random::get_onUnitSphere() {
    float z = Range(-1.0f, 1.0f);
    float angle = get_value() * 2.0f * Mathf::PI;
    // Rounding could push 1 - z * z just below zero, and the square root would then be NaN.
    float r = std::sqrt(std::fmax(0.0f, 1.0f - z * z));
    return {r * std::cos(angle), r * std::sin(angle), z};
}

Vector3 Random::get_insideUnitSphere() {
    // Volume grows with the cube of the radius, so the cube root keeps the density even.
    return get_onUnitSphere() * std::cbrt(get_value());
}

Quaternion Random::get_rotation() {
    return Quaternion::Euler(Range(0.0f, 360.0f), Range(0.0f, 360.0f), Range(0.0f, 360.0f));
}

Color Random::ColorHSV() {
    return Color::HSVToRGB(get_value(), get_value(), get_value(), true);
}

} // namespace Engine
