#pragma once

#include "Corlib/Lua/Vovu/VovuBase.h"

namespace Core {

// How carefully an agent avoids others.
class E_ObstacleAvoidanceType : public VovuBase {
public:
    static constexpr const char* NAME = "ObstacleAvoidanceType";

    static void Bind();
};

} // namespace Core
