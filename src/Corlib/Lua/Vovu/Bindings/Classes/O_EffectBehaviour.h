#pragma once

#include "Corlib/Lua/Vovu/VovuBase.h"

#include <cstdint>

namespace Core {

// The template component of effects; all its members are those of "PrefabBehaviour".
class O_EffectBehaviour : public VovuBase {
public:
    static constexpr const char* NAME = "EffectBehaviour";
    static int32_t ID;

    static void Bind();
};

} // namespace Core
