#pragma once

#include "Corlib/Lua/Vovu/VovuBase.h"

namespace Core {

// The module "Tween": starts the position, shake, alpha and colour tweens that the host advances every
// frame, each returning its agent.
class G_Tween : public VovuBase {
public:
    static constexpr const char* NAME = "Tween";

    static void Bind();
};

} // namespace Core
