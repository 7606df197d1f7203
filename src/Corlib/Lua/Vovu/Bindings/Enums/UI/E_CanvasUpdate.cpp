/*
 * Exposes the canvas update stages to Lua. MaxUpdateValue is registered with the stages, so a
 * script that walks the module meets it too.
 */
#include "Corlib/Lua/Vovu/Bindings/Enums/UI/E_CanvasUpdate.h"

#include "Corlib/Lua/Vovu/Binder.h"

#include "Engine/UI/CanvasUpdate.h"

namespace Core {

void E_CanvasUpdate::Bind() {
    using E = Engine::CanvasUpdate;
    Binder::EnumModule(NAME)
        .Value("Prelayout", E::Prelayout)
        .Value("Layout", E::Layout)
        .Value("PostLayout", E::PostLayout)
        .Value("PreRender", E::PreRender)
        .Value("LatePreRender", E::LatePreRender)
        .Value("MaxUpdateValue", E::MaxUpdateValue)
        .End();
}

} // namespace Core
