#pragma once

#include "Corlib/Lua/Vovu/VovuBase.h"

#include <cstdint>

namespace Core {

// "CanvasScaler": sets the scale of its canvas by a scale mode, a reference resolution or physical units.
class O_CanvasScaler : public VovuBase {
public:
    static constexpr const char* NAME = "CanvasScaler";
    static int32_t ID;

    static void Bind();
};

} // namespace Core
