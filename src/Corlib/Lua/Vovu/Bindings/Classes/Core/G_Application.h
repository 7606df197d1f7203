#pragma once

#include "Corlib/Lua/Vovu/VovuBase.h"

namespace Core {

// The module "Application": the application's state, paths, identity and requests to the platform.
class G_Application : public VovuBase {
public:
    static constexpr const char* NAME = "Application";

    static void Bind();
};

} // namespace Core
