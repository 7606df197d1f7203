#pragma once

#include "Corlib/Lua/Vovu/VovuBase.h"

#include <cstdint>

namespace Core {

// The slider's value event (the new value).
class O_Slider_SliderEvent : public VovuBase {
public:
    static constexpr const char* NAME = "Slider_SliderEvent";
    static int32_t ID;

    static void Bind();
};

} // namespace Core
