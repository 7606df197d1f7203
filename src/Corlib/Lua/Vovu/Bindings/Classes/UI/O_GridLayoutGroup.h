#pragma once

#include "Corlib/Lua/Vovu/VovuBase.h"

#include <cstdint>

namespace Core {

// The layout group that places its children in a grid of equal cells.
class O_GridLayoutGroup : public VovuBase {
public:
    static constexpr const char* NAME = "GridLayoutGroup";
    static int32_t ID;

    static void Bind();
};

} // namespace Core
