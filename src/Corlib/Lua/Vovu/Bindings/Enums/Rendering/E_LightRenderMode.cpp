/*
 * Lets Lua scripts name the engine's light render modes: the automatic choice, and the two that
 * force pixel or vertex lighting.
 */
#include "Corlib/Lua/Vovu/Bindings/Enums/Rendering/E_LightRenderMode.h"

#include "Corlib/Lua/Vovu/Binder.h"

#include "Engine/Rendering/RenderingEnums.h"

namespace Core {

void E_LightRenderMode::Bind() {
    using Engine::LightRenderMode;
    Binder::EnumModule(NAME)
        .Value("Auto", LightRenderMode::Auto)
        .Value("ForcePixel", LightRenderMode::ForcePixel)
        .Value("ForceVertex", LightRenderMode::ForceVertex)
        .End();
}

} // namespace Core
