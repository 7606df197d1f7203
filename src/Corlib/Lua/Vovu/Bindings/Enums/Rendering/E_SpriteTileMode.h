#pragma once

#include "Corlib/Lua/Vovu/VovuBase.h"

namespace Core {

// How a tiled sprite fills its size.
class E_SpriteTileMode : public VovuBase {
public:
    static constexpr const char* NAME = "SpriteTileMode";

    static void Bind();
};

} // namespace Core
