#pragma once

#include "Corlib/Lua/Vovu/VovuBase.h"

#include <cstdint>

namespace Core {

// One option of a dropdown: its text and sprite.
class O_Dropdown_OptionData : public VovuBase {
public:
    static constexpr const char* NAME = "Dropdown_OptionData";
    static int32_t ID;

    static void Bind();
};

} // namespace Core
