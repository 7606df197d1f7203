#pragma once

#include "Corlib/Lua/Vovu/VovuBase.h"

#include <cstdint>

namespace Core {

// An element's own layout sizes and priority.
class O_LayoutElement : public VovuBase {
public:
    static constexpr const char* NAME = "LayoutElement";
    static int32_t ID;

    static void Bind();
};

} // namespace Core
