#pragma once

#include "Corlib/Lua/Vovu/VovuBase.h"

#include <cstdint>

namespace Core {

// "Canvas": the root of a UI hierarchy, with its scale, pixel-perfect, sorting, display and camera
// settings, the default canvas materials and the forced canvas update.
class O_Canvas : public VovuBase {
public:
    static constexpr const char* NAME = "Canvas";
    static int32_t ID;

    static void Bind();
};

} // namespace Core
