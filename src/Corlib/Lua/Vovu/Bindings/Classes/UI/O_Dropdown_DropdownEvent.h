#pragma once

#include "Corlib/Lua/Vovu/VovuBase.h"

#include <cstdint>

namespace Core {

// The dropdown's value event (the chosen index).
class O_Dropdown_DropdownEvent : public VovuBase {
public:
    static constexpr const char* NAME = "Dropdown_DropdownEvent";
    static int32_t ID;

    static void Bind();
};

} // namespace Core
