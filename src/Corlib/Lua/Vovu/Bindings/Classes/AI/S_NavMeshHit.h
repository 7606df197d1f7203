#pragma once

#include "Corlib/Lua/Vovu/VovuBase.h"

#include <cstdint>

namespace Core {

// What a navigation query found, held by the script as a struct value of its own.
class S_NavMeshHit : public VovuBase {
public:
    static constexpr const char* NAME = "NavMeshHit";
    static int32_t ID;

    static void Bind();
};

} // namespace Core
