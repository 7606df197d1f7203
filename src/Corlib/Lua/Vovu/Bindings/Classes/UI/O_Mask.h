#pragma once

#include "Corlib/Lua/Vovu/VovuBase.h"

#include <cstdint>

namespace Core {

// "Mask": the stencil mask that clips the children of its graphic.
class O_Mask : public VovuBase {
public:
    static constexpr const char* NAME = "Mask";
    static int32_t ID;

    static void Bind();
};

} // namespace Core
