#pragma once

#include "Corlib/Lua/Vovu/VovuBase.h"

#include <cstdint>

namespace Core {

// "MeshRenderer": draws its object's mesh, with streams of extra vertex data.
class O_MeshRenderer : public VovuBase {
public:
    static constexpr const char* NAME = "MeshRenderer";
    static int32_t ID;

    static void Bind();
};

} // namespace Core
