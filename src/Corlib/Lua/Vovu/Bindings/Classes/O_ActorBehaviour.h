#pragma once

#include "Corlib/Lua/Vovu/VovuBase.h"

#include <cstdint>

namespace Core {

// The template component of characters; all its members are those of "PrefabBehaviour".
class O_ActorBehaviour : public VovuBase {
public:
    static constexpr const char* NAME = "ActorBehaviour";
    static int32_t ID;

    static void Bind();
};

} // namespace Core
