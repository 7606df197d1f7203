#pragma once

#include "Corlib/Lua/Vovu/VovuBase.h"

#include <cstdint>

namespace Core {

// Toggles: the switch with or without its listeners, its graphic, group and value event.
class O_Toggle : public VovuBase {
public:
    static constexpr const char* NAME = "Toggle";
    static int32_t ID;

    static void Bind();
};

} // namespace Core
