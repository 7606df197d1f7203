/*
 * Registers the dropdown's value event as a creatable script class, derived from OrrinEventBase
 * and not from OrrinEvent, the parent used for the button's event without arguments.
 */
#include "Corlib/Lua/Vovu/Bindings/Classes/UI/O_Dropdown_DropdownEvent.h"

#include "Corlib/Lua/Vovu/Binder.h"
#include "Corlib/Lua/Vovu/Bindings/Classes/Events/O_OrrinEventBase.h"

#include "Engine/UI/Dropdown.h"

#include <memory>

namespace Core {

int32_t O_Dropdown_DropdownEvent::ID = -1;

void O_Dropdown_DropdownEvent::Bind() {
    using namespace Binder;

    ObjectClass<Engine::Dropdown::DropdownEvent>(NAME, O_OrrinEventBase::NAME, ID)
        .Factory([] { return std::make_shared<Engine::Dropdown::DropdownEvent>(); })
        .End();
}

} // namespace Core
