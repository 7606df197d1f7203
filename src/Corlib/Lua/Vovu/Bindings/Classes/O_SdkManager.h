#pragma once

#include "Corlib/Lua/Vovu/VovuBase.h"

#include <cstdint>

namespace Core {

// The publisher SDK bridge that the configured routine selects, reached through "Instance".
class O_SdkManager : public VovuBase {
public:
    static constexpr const char* NAME = "SdkManager";
    static int32_t ID;

    static void Bind();
};

} // namespace Core
