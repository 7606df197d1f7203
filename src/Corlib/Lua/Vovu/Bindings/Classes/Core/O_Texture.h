#pragma once

#include "Corlib/Lua/Vovu/VovuBase.h"

#include <cstdint>

namespace Core {

// "Texture": what every kind of texture shares (size, sampling settings, update count) and the engine's
// texture-memory figures and streaming switches. Scripts never hold a plain "Texture": they hold a
// "Texture2D" or a "RenderTexture" and reach these entries through it.
class O_Texture : public VovuBase {
public:
    static constexpr const char* NAME = "Texture";
    static int32_t ID;

    static void Bind();
};

} // namespace Core
