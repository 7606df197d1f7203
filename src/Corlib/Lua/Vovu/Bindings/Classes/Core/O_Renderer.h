#pragma once

#include "Corlib/Lua/Vovu/VovuBase.h"

#include <cstdint>

namespace Core {

// "Renderer": what every kind of renderer shares: its switch, bounds, shadows, sorting, matrices, light
// probes, lightmaps and materials.
class O_Renderer : public VovuBase {
public:
    static constexpr const char* NAME = "Renderer";
    static int32_t ID;

    static void Bind();
};

} // namespace Core
