#pragma once

#include "Corlib/Lua/Vovu/VovuBase.h"

#include <cstdint>

namespace Core {

// The component that makes its object an obstacle for navigation agents.
class O_NavMeshObstacle : public VovuBase {
public:
    static constexpr const char* NAME = "NavMeshObstacle";
    static int32_t ID;

    static void Bind();
};

} // namespace Core
