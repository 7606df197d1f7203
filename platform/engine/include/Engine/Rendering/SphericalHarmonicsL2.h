/*
 * Holds light as a plain value for blending: scale each set with operator*, then sum the results
 * with operator+= into a default-made one, which starts at zero.
 */
#pragma once

#include "Runtime/Type.h"

namespace Engine {

// Second-order spherical harmonics of the light arriving at a point: nine coefficients for each of red,
// green and blue.
struct SphericalHarmonicsL2 {
    static constexpr int CHANNELS = 3;
    static constexpr int COEFFICIENTS = 9;

    float coefficients[CHANNELS][COEFFICIENTS] = {};

    // Neither index is checked: channel must be 0 to 2 and coefficient 0 to 8.
    float& operator()(int channel, int coefficient) { return coefficients[channel][coefficient]; }
    float operator()(int channel, int coefficient) const { return coefficients[channel][coefficient]; }

    SphericalHarmonicsL2& operator+=(const SphericalHarmonicsL2& other) {
        for (int c = 0; c < CHANNELS; ++c)
            for (int k = 0; k < COEFFICIENTS; ++k)
                coefficients[c][k] += other.coefficients[c][k];
        return *this;
    }
    friend SphericalHarmonicsL2 operator*(const SphericalHarmonicsL2& sh, float weight) {
        SphericalHarmonicsL2 scaled = sh;
        for (auto& channel : scaled.coefficients)
            for (float& value : channel)
                value *= weight;
        return scaled;
    }
    // Compares the floats exactly, so the same sets summed in another order may come out unequal,
    // and a NaN never equals itself.
    bool operator==(const SphericalHarmonicsL2&) const = default;
};

} // namespace Engine

ORRIN_DECLARE_TYPE(Engine::SphericalHarmonicsL2);
