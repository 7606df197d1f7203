#pragma once

#include "Corlib/Lua/Vovu/VovuBase.h"

#include <cstdint>

namespace Core {

// The component that answers UI events with the handlers of its entries.
class O_EventTrigger : public VovuBase {
public:
    static constexpr const char* NAME = "EventTrigger";
    static int32_t ID;

    static void Bind();
};

} // namespace Core
