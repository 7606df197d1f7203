#pragma once

#include "Corlib/Lua/Vovu/VovuBase.h"

#include <cstdint>

namespace Core {

// Transforms: pose in world and parent space, the hierarchy, and conversions between the two spaces.
class O_Transform : public VovuBase {
public:
    static constexpr const char* NAME = "Transform";
    static int32_t ID;

    static void Bind();
};

} // namespace Core
