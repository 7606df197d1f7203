#pragma once

#include "Corlib/Lua/Vovu/VovuBase.h"

#include <cstdint>

namespace Core {

// A slider's value event that calls the scripts' listeners with each value.
class O_USliderEvent : public VovuBase {
public:
    static constexpr const char* NAME = "USliderEvent";
    static int32_t ID;

    static void Bind();
};

} // namespace Core
