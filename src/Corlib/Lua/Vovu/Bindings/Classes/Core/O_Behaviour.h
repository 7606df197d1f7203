#pragma once

#include "Corlib/Lua/Vovu/VovuBase.h"

#include <cstdint>

namespace Core {

// Components that can be switched on and off.
class O_Behaviour : public VovuBase {
public:
    static constexpr const char* NAME = "Behaviour";
    static int32_t ID;

    static void Bind();
};

} // namespace Core
