/*
 * Exposes the engine's line texture modes to Lua, so that a script picks stretching, tiling or a
 * per-segment layout by name and gets the engine's value.
 */
#include "Corlib/Lua/Vovu/Bindings/Enums/Rendering/E_LineTextureMode.h"

#include "Corlib/Lua/Vovu/Binder.h"

#include "Engine/Rendering/RenderingEnums.h"

namespace Core {

void E_LineTextureMode::Bind() {
    using Engine::LineTextureMode;
    Binder::EnumModule(NAME)
        .Value("Stretch", LineTextureMode::Stretch)
        .Value("Tile", LineTextureMode::Tile)
        .Value("DistributePerSegment", LineTextureMode::DistributePerSegment)
        .Value("RepeatPerSegment", LineTextureMode::RepeatPerSegment)
        .Value("Static", LineTextureMode::Static)
        .End();
}

} // namespace Core
