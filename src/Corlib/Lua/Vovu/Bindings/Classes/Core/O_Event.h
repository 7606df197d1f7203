#pragma once

#include "Corlib/Lua/Vovu/VovuBase.h"

#include <cstdint>

namespace Core {

// Immediate-mode input events: their values and modifiers, the current event and the queue.
class O_Event : public VovuBase {
public:
    static constexpr const char* NAME = "Event";
    static int32_t ID;

    static void Bind();
};

} // namespace Core
