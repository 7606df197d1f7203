/*
 * Exposes the engine's depth texture modes to Lua by name, with the values read from the engine's
 * enum so that both sides agree.
 */
#include "Corlib/Lua/Vovu/Bindings/Enums/Rendering/E_DepthTextureMode.h"

#include "Corlib/Lua/Vovu/Binder.h"

#include "Engine/Rendering/RenderingEnums.h"

namespace Core {

void E_DepthTextureMode::Bind() {
    using Engine::DepthTextureMode;
    Binder::EnumModule(NAME)
        .Value("None", DepthTextureMode::None)
        .Value("Depth", DepthTextureMode::Depth)
        .Value("DepthNormals", DepthTextureMode::DepthNormals)
        .Value("MotionVectors", DepthTextureMode::MotionVectors)
        .End();
}

} // namespace Core
