#pragma once

#include "Corlib/Lua/Vovu/VovuBase.h"

namespace Core {

// How a renderer meets the sprite masks.
class E_SpriteMaskInteraction : public VovuBase {
public:
    static constexpr const char* NAME = "SpriteMaskInteraction";

    static void Bind();
};

} // namespace Core
