#pragma once

#include "Corlib/Lua/Vovu/VovuBase.h"

#include <cstdint>

namespace Core {

// The button's click event, an event without arguments.
class O_Button_ButtonClickedEvent : public VovuBase {
public:
    static constexpr const char* NAME = "Button_ButtonClickedEvent";
    static int32_t ID;

    static void Bind();
};

} // namespace Core
