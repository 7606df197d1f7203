#pragma once

#include "Corlib/Lua/Vovu/VovuBase.h"

#include <cstdint>

namespace Core {

// Timed states: their status and the operations that move it. The tween agents are states.
class O_State : public VovuBase {
public:
    static constexpr const char* NAME = "State";
    static int32_t ID;

    static void Bind();
};

} // namespace Core
