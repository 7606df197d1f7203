/*
 * Exposes the two line alignments to Lua as the LineAlignment module, each bound to the engine's
 * enumerator.
 */
#include "Corlib/Lua/Vovu/Bindings/Enums/Rendering/E_LineAlignment.h"

#include "Corlib/Lua/Vovu/Binder.h"

#include "Engine/Rendering/RenderingEnums.h"

namespace Core {

void E_LineAlignment::Bind() {
    using Engine::LineAlignment;
    Binder::EnumModule(NAME)
        .Value("View", LineAlignment::View)
        .Value("TransformZ", LineAlignment::TransformZ)
        .End();
}

} // namespace Core
