#pragma once

#include "Corlib/Lua/Vovu/VovuBase.h"

#include <cstdint>

namespace Core {

// The base of the canvas UI's components, with its two state queries.
class O_EventSystems_UIBehaviour : public VovuBase {
public:
    static constexpr const char* NAME = "EventSystems_UIBehaviour";
    static int32_t ID;

    static void Bind();
};

} // namespace Core
