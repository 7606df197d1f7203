#pragma once

#include "Corlib/Lua/Vovu/VovuBase.h"

namespace Core {

// How a sprite renderer lays its sprite out.
class E_SpriteDrawMode : public VovuBase {
public:
    static constexpr const char* NAME = "SpriteDrawMode";

    static void Bind();
};

} // namespace Core
