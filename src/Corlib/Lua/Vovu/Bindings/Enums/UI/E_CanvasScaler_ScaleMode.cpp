/*
 * Exposes the canvas scaler's scale modes to Lua. The underscore in the module name stands in for
 * the C++ nesting of ScaleMode within CanvasScaler.
 */
#include "Corlib/Lua/Vovu/Bindings/Enums/UI/E_CanvasScaler_ScaleMode.h"

#include "Corlib/Lua/Vovu/Binder.h"

#include "Engine/UI/CanvasScaler.h"

namespace Core {

void E_CanvasScaler_ScaleMode::Bind() {
    using E = Engine::CanvasScaler::ScaleMode;
    Binder::EnumModule(NAME)
        .Value("ConstantPixelSize", E::ConstantPixelSize)
        .Value("ScaleWithScreenSize", E::ScaleWithScreenSize)
        .Value("ConstantPhysicalSize", E::ConstantPhysicalSize)
        .End();
}

} // namespace Core
