#pragma once

#include "Corlib/Lua/Vovu/VovuBase.h"

#include <cstdint>

namespace Core {

// The layout group that lines its children up from top to bottom.
class O_VerticalLayoutGroup : public VovuBase {
public:
    static constexpr const char* NAME = "VerticalLayoutGroup";
    static int32_t ID;

    static void Bind();
};

} // namespace Core
