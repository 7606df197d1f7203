#pragma once

#include "Corlib/Lua/Vovu/VovuBase.h"

#include <cstdint>

namespace Core {

// The layout group that lines its children up from left to right.
class O_HorizontalLayoutGroup : public VovuBase {
public:
    static constexpr const char* NAME = "HorizontalLayoutGroup";
    static int32_t ID;

    static void Bind();
};

} // namespace Core
