#pragma once

#include "Corlib/Lua/Vovu/VovuBase.h"

#include <cstdint>

namespace Core {

// "Light": A light source: its kind, colour, range, spot angles, shadows, masks and cookie.
class O_Light : public VovuBase {
public:
    static constexpr const char* NAME = "Light";
    static int32_t ID;

    static void Bind();
};

} // namespace Core
