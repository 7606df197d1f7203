#pragma once

#include "Corlib/Lua/Vovu/VovuBase.h"

#include <cstdint>

namespace Core {

// Toggle groups: which toggle is on, and whether none may be.
class O_ToggleGroup : public VovuBase {
public:
    static constexpr const char* NAME = "ToggleGroup";
    static int32_t ID;

    static void Bind();
};

} // namespace Core
