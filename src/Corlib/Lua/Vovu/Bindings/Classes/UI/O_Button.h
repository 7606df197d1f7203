#pragma once

#include "Corlib/Lua/Vovu/VovuBase.h"

#include <cstdint>

namespace Core {

// Buttons: the click event and the click and submit entry points.
class O_Button : public VovuBase {
public:
    static constexpr const char* NAME = "Button";
    static int32_t ID;

    static void Bind();
};

} // namespace Core
