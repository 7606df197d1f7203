#pragma once

#include "Corlib/Lua/Vovu/VovuBase.h"

#include <cstdint>

namespace Core {

// The device's description: read-only readings, all static.
class O_SystemInfo : public VovuBase {
public:
    static constexpr const char* NAME = "SystemInfo";
    static int32_t ID;

    static void Bind();
};

} // namespace Core
