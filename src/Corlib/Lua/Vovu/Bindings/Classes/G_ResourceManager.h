#pragma once

#include "Corlib/Lua/Vovu/VovuBase.h"

namespace Core {

// The module "ResourceManager": assets by name from the loaded bundles, at once or over frames.
class G_ResourceManager : public VovuBase {
public:
    static constexpr const char* NAME = "ResourceManager";

    static void Bind();
};

} // namespace Core
