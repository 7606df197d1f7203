#pragma once

#include "Corlib/Lua/Vovu/VovuBase.h"

#include <cstdint>

namespace Core {

// A path over the navigation mesh that the queries fill in place.
class O_NavMeshPath : public VovuBase {
public:
    static constexpr const char* NAME = "NavMeshPath";
    static int32_t ID;

    static void Bind();
};

} // namespace Core
