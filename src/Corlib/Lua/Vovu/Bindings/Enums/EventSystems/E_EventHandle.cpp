/*
 * Exposes the engine's two event handle states to Lua as the EventHandle enum module.
 */
#include "Corlib/Lua/Vovu/Bindings/Enums/EventSystems/E_EventHandle.h"

#include "Corlib/Lua/Vovu/Binder.h"

#include "Engine/UI/EventSystemEnums.h"

namespace Core {

void E_EventHandle::Bind() {
    using E = Engine::EventHandle;
    Binder::EnumModule(NAME).Value("Unused", E::Unused).Value("Used", E::Used).End();
}

} // namespace Core
