#pragma once

#include "Corlib/Lua/Vovu/VovuBase.h"

namespace Core {

// The module "ServerConfig": the server configuration of the process and its reload from a disk
// path.
class G_ServerConfig : public VovuBase {
public:
    static constexpr const char* NAME = "ServerConfig";

    static void Bind();
};

} // namespace Core
