#pragma once

#include "Corlib/Lua/Vovu/VovuBase.h"

namespace Core {

// How a line or trail lays its texture along its length.
class E_LineTextureMode : public VovuBase {
public:
    static constexpr const char* NAME = "LineTextureMode";

    static void Bind();
};

} // namespace Core
