#pragma once

#include "Corlib/Lua/Vovu/VovuBase.h"

#include <cstdint>

namespace Core {

// "RenderSettings": the scene-wide fog, ambient light, skybox, sun, reflection, halo and flare settings,
// all in the static table; no factory.
class O_RenderSettings : public VovuBase {
public:
    static constexpr const char* NAME = "RenderSettings";
    static int32_t ID;

    static void Bind();
};

} // namespace Core
