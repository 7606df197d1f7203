/*
 * Gives Lua scripts the five touch phases as an enum module, taking each value from the engine's
 * enumerator rather than from a number written here.
 */
#include "Corlib/Lua/Vovu/Bindings/Enums/Core/E_TouchPhase.h"

#include "Corlib/Lua/Vovu/Binder.h"

#include "Engine/Services/Touch.h"

namespace Core {

void E_TouchPhase::Bind() {
    using Engine::TouchPhase;
    Binder::EnumModule(NAME)
        .Value("Began", TouchPhase::Began)
        .Value("Moved", TouchPhase::Moved)
        .Value("Stationary", TouchPhase::Stationary)
        .Value("Ended", TouchPhase::Ended)
        .Value("Canceled", TouchPhase::Canceled)
        .End();
}

} // namespace Core
