#pragma once

#include "Corlib/Lua/Vovu/VovuBase.h"

#include <cstdint>

namespace Core {

// "Graphic": the base of every drawable UI element: colour, material, raycast target, dirty marking,
// colour and alpha cross-fades and the dirty callbacks scripts install.
class O_Graphic : public VovuBase {
public:
    static constexpr const char* NAME = "Graphic";
    static int32_t ID;

    static void Bind();
};

} // namespace Core
