#pragma once

#include "Corlib/Lua/Vovu/VovuBase.h"

namespace Core {

// The physical unit of a canvas scaler of constant physical size.
class E_CanvasScaler_Unit : public VovuBase {
public:
    static constexpr const char* NAME = "CanvasScaler_Unit";

    static void Bind();
};

} // namespace Core
