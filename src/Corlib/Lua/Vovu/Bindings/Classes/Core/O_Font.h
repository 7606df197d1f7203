#pragma once

#include "Corlib/Lua/Vovu/VovuBase.h"

#include <cstdint>

namespace Core {

// "Font": fonts of their own or drawn from the operating system's, their metrics, material and character
// table, and the characters put into their texture on request.
class O_Font : public VovuBase {
public:
    static constexpr const char* NAME = "Font";
    static int32_t ID;

    static void Bind();
};

} // namespace Core
