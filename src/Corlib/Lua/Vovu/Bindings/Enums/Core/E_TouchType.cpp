/*
 * Gives Lua scripts the three touch types, with values that follow the engine's enum if its
 * numbering changes.
 */
#include "Corlib/Lua/Vovu/Bindings/Enums/Core/E_TouchType.h"

#include "Corlib/Lua/Vovu/Binder.h"

#include "Engine/Services/Touch.h"

namespace Core {

void E_TouchType::Bind() {
    using Engine::TouchType;
    Binder::EnumModule(NAME)
        .Value("Direct", TouchType::Direct)
        .Value("Indirect", TouchType::Indirect)
        .Value("Stylus", TouchType::Stylus)
        .End();
}

} // namespace Core
