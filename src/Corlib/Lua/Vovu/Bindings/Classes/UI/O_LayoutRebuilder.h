#pragma once

#include "Corlib/Lua/Vovu/VovuBase.h"

#include <cstdint>

namespace Core {

// Rebuilds the layout under a layout rectangle, now or at the next update.
class O_LayoutRebuilder : public VovuBase {
public:
    static constexpr const char* NAME = "LayoutRebuilder";
    static int32_t ID;

    static void Bind();
};

} // namespace Core
