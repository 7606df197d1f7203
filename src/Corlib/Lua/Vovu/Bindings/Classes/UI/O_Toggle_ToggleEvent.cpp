/*
 * Registers the toggle's value event with the binder, under the parent name
 * O_OrrinEventBase::NAME, and gives it a factory that makes a new event with shared ownership.
 */
#include "Corlib/Lua/Vovu/Bindings/Classes/UI/O_Toggle_ToggleEvent.h"

#include "Corlib/Lua/Vovu/Binder.h"
#include "Corlib/Lua/Vovu/Bindings/Classes/Events/O_OrrinEventBase.h"

#include "Engine/UI/Toggle.h"

#include <memory>

namespace Core {

int32_t O_Toggle_ToggleEvent::ID = -1;

void O_Toggle_ToggleEvent::Bind() {
    using namespace Binder;

    ObjectClass<Engine::Toggle::ToggleEvent>(NAME, O_OrrinEventBase::NAME, ID)
        .Factory([] { return std::make_shared<Engine::Toggle::ToggleEvent>(); })
        .End();
}

} // namespace Core
