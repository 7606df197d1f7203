#pragma once

#include "Corlib/Lua/Vovu/VovuBase.h"

namespace Core {

// Which depth textures a camera produces.
class E_DepthTextureMode : public VovuBase {
public:
    static constexpr const char* NAME = "DepthTextureMode";

    static void Bind();
};

} // namespace Core
