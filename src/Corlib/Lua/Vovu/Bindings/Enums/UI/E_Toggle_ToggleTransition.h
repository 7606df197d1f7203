#pragma once

#include "Corlib/Lua/Vovu/VovuBase.h"

namespace Core {

// How a toggle's graphic follows its switch.
class E_Toggle_ToggleTransition : public VovuBase {
public:
    static constexpr const char* NAME = "Toggle_ToggleTransition";

    static void Bind();
};

} // namespace Core
