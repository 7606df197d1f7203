#pragma once

#include "Corlib/Lua/Vovu/VovuBase.h"

#include <cstdint>

namespace Core {

// "RectMask2D": the rectangular clip mask of a UI subtree.
class O_RectMask2D : public VovuBase {
public:
    static constexpr const char* NAME = "RectMask2D";
    static int32_t ID;

    static void Bind();
};

} // namespace Core
