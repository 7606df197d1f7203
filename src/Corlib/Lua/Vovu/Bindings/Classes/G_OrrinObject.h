#pragma once

#include "Corlib/Lua/Vovu/VovuBase.h"

namespace Core {

// The module "OrrinObject": the system's destruction of engine objects.
class G_OrrinObject : public VovuBase {
public:
    static constexpr const char* NAME = "OrrinObject";

    static void Bind();
};

} // namespace Core
