#pragma once

#include "Corlib/Lua/Vovu/VovuBase.h"

#include <cstdint>

namespace Core {

// The toggle's value event (whether it is on).
class O_Toggle_ToggleEvent : public VovuBase {
public:
    static constexpr const char* NAME = "Toggle_ToggleEvent";
    static int32_t ID;

    static void Bind();
};

} // namespace Core
