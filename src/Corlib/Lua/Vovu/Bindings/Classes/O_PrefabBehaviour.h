#pragma once

#include "Corlib/Lua/Vovu/VovuBase.h"

#include <cstdint>

namespace Core {

// The template component: its visibility switch and the objects it keeps under keys.
class O_PrefabBehaviour : public VovuBase {
public:
    static constexpr const char* NAME = "PrefabBehaviour";
    static int32_t ID;

    static void Bind();
};

} // namespace Core
