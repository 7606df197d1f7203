#pragma once

#include "Corlib/Lua/Vovu/VovuBase.h"

#include <cstdint>

namespace Core {

// "MeshFilter": the mesh a renderer of its object draws, shared or its own.
class O_MeshFilter : public VovuBase {
public:
    static constexpr const char* NAME = "MeshFilter";
    static int32_t ID;

    static void Bind();
};

} // namespace Core
