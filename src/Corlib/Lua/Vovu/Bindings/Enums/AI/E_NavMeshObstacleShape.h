#pragma once

#include "Corlib/Lua/Vovu/VovuBase.h"

namespace Core {

// The shape of a navigation obstacle.
class E_NavMeshObstacleShape : public VovuBase {
public:
    static constexpr const char* NAME = "NavMeshObstacleShape";

    static void Bind();
};

} // namespace Core
