#pragma once

#include "Corlib/Lua/Vovu/VovuBase.h"

namespace Core {

// Whether a light is drawn per pixel or per vertex.
class E_LightRenderMode : public VovuBase {
public:
    static constexpr const char* NAME = "LightRenderMode";

    static void Bind();
};

} // namespace Core
