#pragma once

#include "Corlib/Lua/Vovu/VovuBase.h"

#include <cstdint>

namespace Core {

// "Image": a sprite drawn in a UI rectangle, with its drawing kind, fill and layout sizes.
class O_Image : public VovuBase {
public:
    static constexpr const char* NAME = "Image";
    static int32_t ID;

    static void Bind();
};

} // namespace Core
