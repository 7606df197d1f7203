#pragma once

#include "Corlib/Lua/Vovu/VovuBase.h"

#include <cstdint>

namespace Core {

// The polled input state; every member is static.
class O_Input : public VovuBase {
public:
    static constexpr const char* NAME = "Input";
    static int32_t ID;

    static void Bind();
};

} // namespace Core
