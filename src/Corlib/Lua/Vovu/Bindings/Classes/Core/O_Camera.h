#pragma once

#include "Corlib/Lua/Vovu/VovuBase.h"

#include <cstdint>

namespace Core {

// "Camera": the camera component, with its projection, lens, viewport and target settings, the
// conversions between world, screen and viewport points, explicit rendering, the camera list and the three
// render callbacks shared by every camera.
class O_Camera : public VovuBase {
public:
    static constexpr const char* NAME = "Camera";
    static int32_t ID;

    static void Bind();
};

} // namespace Core
