/*
 * Exposes the screen match modes to Lua, in a module apart from CanvasScaler_ScaleMode because the
 * engine keeps two separate enums.
 */
#include "Corlib/Lua/Vovu/Bindings/Enums/UI/E_CanvasScaler_ScreenMatchMode.h"

#include "Corlib/Lua/Vovu/Binder.h"

#include "Engine/UI/CanvasScaler.h"

namespace Core {

void E_CanvasScaler_ScreenMatchMode::Bind() {
    using E = Engine::CanvasScaler::ScreenMatchMode;
    Binder::EnumModule(NAME)
        .Value("MatchWidthOrHeight", E::MatchWidthOrHeight)
        .Value("Expand", E::Expand)
        .Value("Shrink", E::Shrink)
        .End();
}

} // namespace Core
