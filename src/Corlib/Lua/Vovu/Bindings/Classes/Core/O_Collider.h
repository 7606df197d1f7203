#pragma once

#include "Corlib/Lua/Vovu/VovuBase.h"

#include <cstdint>

namespace Core {

// The engine's 3D colliders: the members every collider kind shares, and the single-collider ray.
class O_Collider : public VovuBase {
public:
    static constexpr const char* NAME = "Collider";
    static int32_t ID;

    static void Bind();
};

} // namespace Core
