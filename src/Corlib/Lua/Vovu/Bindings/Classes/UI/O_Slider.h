#pragma once

#include "Corlib/Lua/Vovu/VovuBase.h"

#include <cstdint>

namespace Core {

// Sliders: the range, the value with or without its listeners, direction and the value rectangles.
class O_Slider : public VovuBase {
public:
    static constexpr const char* NAME = "Slider";
    static int32_t ID;

    static void Bind();
};

} // namespace Core
