#pragma once

#include "Corlib/Lua/Vovu/VovuBase.h"

#include <cstdint>

namespace Core {

// Dropdowns: the options, the value with or without its listeners, the caption and item views and the list's
// opening and closing.
class O_Dropdown : public VovuBase {
public:
    static constexpr const char* NAME = "Dropdown";
    static int32_t ID;

    static void Bind();
};

} // namespace Core
