#pragma once

#include "Corlib/Lua/Vovu/VovuBase.h"

#include <cstdint>

namespace Core {

// One touch, a copy the script owns; its writers change the script's own value.
class S_Touch : public VovuBase {
public:
    static constexpr const char* NAME = "Touch";
    static int32_t ID;

    static void Bind();
};

} // namespace Core
