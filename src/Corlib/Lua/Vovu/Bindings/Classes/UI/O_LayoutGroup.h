#pragma once

#include "Corlib/Lua/Vovu/VovuBase.h"

#include <cstdint>

namespace Core {

// The base of the components that place and size the children of a layout rectangle.
class O_LayoutGroup : public VovuBase {
public:
    static constexpr const char* NAME = "LayoutGroup";
    static int32_t ID;

    static void Bind();
};

} // namespace Core
