#pragma once

#include "Corlib/Lua/Vovu/VovuBase.h"

namespace Core {

// The resolution of a light's shadow map, or the quality settings' (-1).
class E_LightShadowResolution : public VovuBase {
public:
    static constexpr const char* NAME = "LightShadowResolution";

    static void Bind();
};

} // namespace Core
