#pragma once

#include "Corlib/Lua/Vovu/VovuBase.h"

#include <cstdint>

namespace Core {

// A screen mode, a copy the script owns.
class S_Resolution : public VovuBase {
public:
    static constexpr const char* NAME = "Resolution";
    static int32_t ID;

    static void Bind();
};

} // namespace Core
