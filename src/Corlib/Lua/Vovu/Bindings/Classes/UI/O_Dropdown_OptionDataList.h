#pragma once

#include "Corlib/Lua/Vovu/VovuBase.h"

#include <cstdint>

namespace Core {

// A holder of a list of dropdown options.
class O_Dropdown_OptionDataList : public VovuBase {
public:
    static constexpr const char* NAME = "Dropdown_OptionDataList";
    static int32_t ID;

    static void Bind();
};

} // namespace Core
