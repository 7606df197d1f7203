#pragma once

#include "Corlib/Lua/Vovu/VovuBase.h"

#include <cstdint>

namespace Core {

// The scroll view: a content rectangle moved inside a viewport.
class O_ScrollRect : public VovuBase {
public:
    static constexpr const char* NAME = "ScrollRect";
    static int32_t ID;

    static void Bind();
};

} // namespace Core
