/*
 * Exposes the canvas scaler's physical units to Lua by name; no conversion factors are involved
 * here, just the engine's enum values.
 */
#include "Corlib/Lua/Vovu/Bindings/Enums/UI/E_CanvasScaler_Unit.h"

#include "Corlib/Lua/Vovu/Binder.h"

#include "Engine/UI/CanvasScaler.h"

namespace Core {

void E_CanvasScaler_Unit::Bind() {
    using E = Engine::CanvasScaler::Unit;
    Binder::EnumModule(NAME)
        .Value("Centimeters", E::Centimeters)
        .Value("Millimeters", E::Millimeters)
        .Value("Inches", E::Inches)
        .Value("Points", E::Points)
        .Value("Picas", E::Picas)
        .End();
}

} // namespace Core
