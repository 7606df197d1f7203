#pragma once

#include "Corlib/Lua/Vovu/VovuBase.h"

#include <cstdint>

namespace Core {

// One object a UI raycast found, held by the script as a struct value of its own.
class S_RaycastResult : public VovuBase {
public:
    static constexpr const char* NAME = "RaycastResult";
    static int32_t ID;

    static void Bind();
};

} // namespace Core
