#pragma once

#include "Corlib/Lua/Vovu/VovuBase.h"

#include <cstdint>

namespace Core {

// "TrailRenderer": the ribbon behind a moving object, with its widths, colours, texture layout and
// recorded positions, and its baking into a mesh.
class O_TrailRenderer : public VovuBase {
public:
    static constexpr const char* NAME = "TrailRenderer";
    static int32_t ID;

    static void Bind();
};

} // namespace Core
