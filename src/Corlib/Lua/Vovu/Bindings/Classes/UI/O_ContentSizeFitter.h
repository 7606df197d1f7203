#pragma once

#include "Corlib/Lua/Vovu/VovuBase.h"

#include <cstdint>

namespace Core {

// Sizes a layout rectangle to its minimum or preferred size per axis.
class O_ContentSizeFitter : public VovuBase {
public:
    static constexpr const char* NAME = "ContentSizeFitter";
    static int32_t ID;

    static void Bind();
};

} // namespace Core
