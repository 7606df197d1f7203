#pragma once

#include "Corlib/Lua/Vovu/VovuBase.h"

#include <cstdint>

namespace Core {

// The screen's state and settings; every member is static.
class O_Screen : public VovuBase {
public:
    static constexpr const char* NAME = "Screen";
    static int32_t ID;

    static void Bind();
};

} // namespace Core
