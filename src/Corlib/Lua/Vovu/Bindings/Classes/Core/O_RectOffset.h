#pragma once

#include "Corlib/Lua/Vovu/VovuBase.h"

#include <cstdint>

namespace Core {

// Four integer insets of a rectangle, held by reference.
class O_RectOffset : public VovuBase {
public:
    static constexpr const char* NAME = "RectOffset";
    static int32_t ID;

    static void Bind();
};

} // namespace Core
