#pragma once

#include "Corlib/Lua/Vovu/VovuBase.h"

#include <cstdint>

namespace Core {

// "LightmapData": One baked lightmap record: its colour, direction and shadow-mask textures.
class O_LightmapData : public VovuBase {
public:
    static constexpr const char* NAME = "LightmapData";
    static int32_t ID;

    static void Bind();
};

} // namespace Core
