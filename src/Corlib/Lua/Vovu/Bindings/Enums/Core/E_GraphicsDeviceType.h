#pragma once

#include "Corlib/Lua/Vovu/VovuBase.h"

namespace Core {

// The graphics interface in use.
class E_GraphicsDeviceType : public VovuBase {
public:
    static constexpr const char* NAME = "GraphicsDeviceType";

    static void Bind();
};

} // namespace Core
