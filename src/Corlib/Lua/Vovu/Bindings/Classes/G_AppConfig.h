#pragma once

#include "Corlib/Lua/Vovu/VovuBase.h"

namespace Core {

// The module "AppConfig": the application configuration of the process, read-only to scripts, and
// its reload and save at disk paths.
class G_AppConfig : public VovuBase {
public:
    static constexpr const char* NAME = "AppConfig";

    static void Bind();
};

} // namespace Core
