/*
 * Exposes the engine's light shadow kinds to Lua, with None as the value for a light without
 * shadows.
 */
#include "Corlib/Lua/Vovu/Bindings/Enums/Rendering/E_LightShadows.h"

#include "Corlib/Lua/Vovu/Binder.h"

#include "Engine/Rendering/RenderingEnums.h"

namespace Core {

void E_LightShadows::Bind() {
    using Engine::LightShadows;
    Binder::EnumModule(NAME)
        .Value("None", LightShadows::None)
        .Value("Hard", LightShadows::Hard)
        .Value("Soft", LightShadows::Soft)
        .End();
}

} // namespace Core
