#pragma once

#include "Corlib/Lua/Vovu/VovuBase.h"

#include <cstdint>

namespace Core {

// "Projector": projects a material onto the scene through its own perspective or orthographic frustum.
class O_Projector : public VovuBase {
public:
    static constexpr const char* NAME = "Projector";
    static int32_t ID;

    static void Bind();
};

} // namespace Core
