#pragma once

#include "Corlib/Lua/Vovu/VovuBase.h"

namespace Core {

// How a canvas scaler scales its canvas.
class E_CanvasScaler_ScaleMode : public VovuBase {
public:
    static constexpr const char* NAME = "CanvasScaler_ScaleMode";

    static void Bind();
};

} // namespace Core
