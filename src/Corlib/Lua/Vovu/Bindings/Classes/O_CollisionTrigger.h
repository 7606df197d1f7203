#pragma once

#include "Corlib/Lua/Vovu/VovuBase.h"

#include <cstdint>

namespace Core {

// Hands the 2D trigger enter, stay and exit of its scene object to one script callback each.
class O_CollisionTrigger : public VovuBase {
public:
    static constexpr const char* NAME = "CollisionTrigger";
    static int32_t ID;

    static void Bind();
};

} // namespace Core
