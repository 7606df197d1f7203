#pragma once

#include "Corlib/Lua/Vovu/VovuBase.h"

#include <cstdint>

namespace Core {

// Where a 3D ray or swept shape met a collider, held by the script as a struct value of its own.
class S_RaycastHit : public VovuBase {
public:
    static constexpr const char* NAME = "RaycastHit";
    static int32_t ID;

    static void Bind();
};

} // namespace Core
