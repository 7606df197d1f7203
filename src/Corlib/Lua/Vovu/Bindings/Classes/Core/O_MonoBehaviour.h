#pragma once

#include "Corlib/Lua/Vovu/VovuBase.h"

#include <cstdint>

namespace Core {

// Script components: delayed calls by method name and the tasks started under a name.
class O_MonoBehaviour : public VovuBase {
public:
    static constexpr const char* NAME = "MonoBehaviour";
    static int32_t ID;

    static void Bind();
};

} // namespace Core
