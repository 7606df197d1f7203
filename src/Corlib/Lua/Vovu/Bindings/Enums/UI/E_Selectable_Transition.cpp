/*
 * Exposes the selectable's transitions to Lua, with None for no visual change and the others
 * naming how a state change is shown.
 */
#include "Corlib/Lua/Vovu/Bindings/Enums/UI/E_Selectable_Transition.h"

#include "Corlib/Lua/Vovu/Binder.h"

#include "Engine/UI/Selectable.h"

namespace Core {

void E_Selectable_Transition::Bind() {
    using E = Engine::Selectable::Transition;
    Binder::EnumModule(NAME)
        .Value("None", E::None)
        .Value("ColorTint", E::ColorTint)
        .Value("SpriteSwap", E::SpriteSwap)
        .Value("Animation", E::Animation)
        .End();
}

} // namespace Core
