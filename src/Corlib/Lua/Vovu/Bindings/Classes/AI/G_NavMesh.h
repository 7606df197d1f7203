#pragma once

#include "Corlib/Lua/Vovu/VovuBase.h"

namespace Core {

// Queries of the navigation mesh, area costs, agent types and the two tuning values.
class G_NavMesh : public VovuBase {
public:
    static constexpr const char* NAME = "NavMesh";

    static void Bind();
};

} // namespace Core
