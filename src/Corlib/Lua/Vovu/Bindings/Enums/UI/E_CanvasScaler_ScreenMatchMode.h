#pragma once

#include "Corlib/Lua/Vovu/VovuBase.h"

namespace Core {

// How a canvas scaler matches the screen's size against its reference resolution.
class E_CanvasScaler_ScreenMatchMode : public VovuBase {
public:
    static constexpr const char* NAME = "CanvasScaler_ScreenMatchMode";

    static void Bind();
};

} // namespace Core
