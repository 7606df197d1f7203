/*
 * Exposes the engine's two sprite tile modes to Lua, as a companion to the Tiled value of
 * SpriteDrawMode.
 */
#include "Corlib/Lua/Vovu/Bindings/Enums/Rendering/E_SpriteTileMode.h"

#include "Corlib/Lua/Vovu/Binder.h"

#include "Engine/Rendering/SpriteRenderer.h"

namespace Core {

void E_SpriteTileMode::Bind() {
    using Engine::SpriteTileMode;
    Binder::EnumModule(NAME)
        .Value("Continuous", SpriteTileMode::Continuous)
        .Value("Adaptive", SpriteTileMode::Adaptive)
        .End();
}

} // namespace Core
