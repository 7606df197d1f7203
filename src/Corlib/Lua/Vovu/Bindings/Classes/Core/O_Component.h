#pragma once

#include "Corlib/Lua/Vovu/VovuBase.h"

#include <cstdint>

namespace Core {

// The component base: its queries and messages act on the scene object that carries it.
class O_Component : public VovuBase {
public:
    static constexpr const char* NAME = "Component";
    static int32_t ID;

    static void Bind();
};

} // namespace Core
