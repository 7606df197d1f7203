#pragma once

#include "Engine/Math/Color.h"
#include "Engine/Math/Quaternion.h"
#include "Engine/Math/Vector2.h"
#include "Engine/Math/Vector3.h"

#include <cstdint>

namespace Engine {

// The engine's seedable random source (xorshift128), shared by everything that draws from it. The same
// seed gives the same sequence on every platform.
class Random {
public:
    struct State {
        uint32_t s0 = 0, s1 = 0, s2 = 0, s3 = 0;
        bool operator==(const State&) const = default;
    };

    static void InitState(int seed);
    static State get_state();
    static void set_state(const State& state);

    // In [min, max); min when max <= min.
    static int Range(int minInclusive, int maxExclusive);
    // In [min, max].
    static float Range(float minInclusive, float maxInclusive);
    // In [0, 1].
    static float get_value();
    static Vector2 get_insideUnitCircle();
    static Vector3 get_insideUnitSphere();
    static Vector3 get_onUnitSphere();
    static Quaternion get_rotation();
    static Color ColorHSV();

private:
    static uint32_t Next();
};

} // namespace Engine
