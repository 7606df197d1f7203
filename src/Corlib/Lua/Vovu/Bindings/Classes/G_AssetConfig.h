#pragma once

#include "Corlib/Lua/Vovu/VovuBase.h"

namespace Core {

// The module "AssetConfig": the live bundle and asset tables of the process, and their reload and
// save at disk paths.
class G_AssetConfig : public VovuBase {
public:
    static constexpr const char* NAME = "AssetConfig";

    static void Bind();
};

} // namespace Core
