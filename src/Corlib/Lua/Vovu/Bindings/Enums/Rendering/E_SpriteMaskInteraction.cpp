/*
 * Exposes the sprite mask interactions to Lua: ignoring masks with None, or showing only the part
 * inside or outside a mask.
 */
#include "Corlib/Lua/Vovu/Bindings/Enums/Rendering/E_SpriteMaskInteraction.h"

#include "Corlib/Lua/Vovu/Binder.h"

#include "Engine/Rendering/SpriteRenderer.h"

namespace Core {

void E_SpriteMaskInteraction::Bind() {
    using Engine::SpriteMaskInteraction;
    Binder::EnumModule(NAME)
        .Value("None", SpriteMaskInteraction::None)
        .Value("VisibleInsideMask", SpriteMaskInteraction::VisibleInsideMask)
        .Value("VisibleOutsideMask", SpriteMaskInteraction::VisibleOutsideMask)
        .End();
}

} // namespace Core
