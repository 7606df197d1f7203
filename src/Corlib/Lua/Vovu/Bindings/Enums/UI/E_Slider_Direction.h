#pragma once

#include "Corlib/Lua/Vovu/VovuBase.h"

namespace Core {

// The way a slider's value grows.
class E_Slider_Direction : public VovuBase {
public:
    static constexpr const char* NAME = "Slider_Direction";

    static void Bind();
};

} // namespace Core
