/*
 * Exposes the sprite renderer's draw modes to Lua; images have a separate module, Image_Type, with
 * its own values.
 */
#include "Corlib/Lua/Vovu/Bindings/Enums/Rendering/E_SpriteDrawMode.h"

#include "Corlib/Lua/Vovu/Binder.h"

#include "Engine/Rendering/SpriteRenderer.h"

namespace Core {

void E_SpriteDrawMode::Bind() {
    using Engine::SpriteDrawMode;
    Binder::EnumModule(NAME)
        .Value("Simple", SpriteDrawMode::Simple)
        .Value("Sliced", SpriteDrawMode::Sliced)
        .Value("Tiled", SpriteDrawMode::Tiled)
        .End();
}

} // namespace Core
