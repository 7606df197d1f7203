#pragma once

#include "Corlib/Lua/Vovu/VovuBase.h"

#include <cstdint>

namespace Core {

// "LightmapSettings": The scene's baked lighting: its lightmaps and its light probes, all static.
class O_LightmapSettings : public VovuBase {
public:
    static constexpr const char* NAME = "LightmapSettings";
    static int32_t ID;

    static void Bind();
};

} // namespace Core
