/*
 * Gives scripts the toggle's two transition values, None and Fade, as an enumeration module built
 * in one chain.
 */
#include "Corlib/Lua/Vovu/Bindings/Enums/UI/E_Toggle_ToggleTransition.h"

#include "Corlib/Lua/Vovu/Binder.h"

#include "Engine/UI/Toggle.h"

namespace Core {

void E_Toggle_ToggleTransition::Bind() {
    using E = Engine::Toggle::ToggleTransition;
    Binder::EnumModule(NAME).Value("None", E::None).Value("Fade", E::Fade).End();
}

} // namespace Core
