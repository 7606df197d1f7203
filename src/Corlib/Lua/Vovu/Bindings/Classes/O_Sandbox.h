#pragma once

#include "Corlib/Lua/Vovu/VovuBase.h"

#include <cstdint>

namespace Core {

// "Sandbox": the tiled world map, made and driven by scripts alone. Its conversions answer a flag and
// their out values; a cell, layer or position off the map is never an error.
class O_Sandbox : public VovuBase {
public:
    static constexpr const char* NAME = "Sandbox";
    static int32_t ID;

    static void Bind();
};

} // namespace Core
