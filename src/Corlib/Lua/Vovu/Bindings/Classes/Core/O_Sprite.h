#pragma once

#include "Corlib/Lua/Vovu/VovuBase.h"

#include <cstdint>

namespace Core {

// "Sprite": a rectangle of a 2D texture with its pivot, scale and geometry. Scripts make sprites with
// "Create" and read them; only their geometry can be replaced.
class O_Sprite : public VovuBase {
public:
    static constexpr const char* NAME = "Sprite";
    static int32_t ID;

    static void Bind();
};

} // namespace Core
