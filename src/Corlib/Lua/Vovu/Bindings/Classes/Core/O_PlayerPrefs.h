#pragma once

#include "Corlib/Lua/Vovu/VovuBase.h"

#include <cstdint>

namespace Core {

// Stored settings by key; every member is static.
class O_PlayerPrefs : public VovuBase {
public:
    static constexpr const char* NAME = "PlayerPrefs";
    static int32_t ID;

    static void Bind();
};

} // namespace Core
