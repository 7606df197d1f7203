#pragma once

#include "Corlib/Lua/Vovu/VovuBase.h"

#include <cstdint>

namespace Core {

// "Texture2D": a 2D texture made from a size, with its pixels, raw data, atlas packing and mipmap
// streaming controls, and the engine's built-in textures of one colour.
class O_Texture2D : public VovuBase {
public:
    static constexpr const char* NAME = "Texture2D";
    static int32_t ID;

    static void Bind();
};

} // namespace Core
