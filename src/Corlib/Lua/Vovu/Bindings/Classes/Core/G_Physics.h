#pragma once

#include "Corlib/Lua/Vovu/VovuBase.h"

namespace Core {

// The 3D physics settings and queries.
class G_Physics : public VovuBase {
public:
    static constexpr const char* NAME = "Physics";

    static void Bind();
};

} // namespace Core
