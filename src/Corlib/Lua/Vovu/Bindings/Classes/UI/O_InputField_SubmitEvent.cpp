/*
 * Registers the submit event as a script class with a factory, so scripts can construct one; each
 * factory call returns a separate, default-constructed event under shared ownership.
 */
#include "Corlib/Lua/Vovu/Bindings/Classes/UI/O_InputField_SubmitEvent.h"

#include "Corlib/Lua/Vovu/Binder.h"
#include "Corlib/Lua/Vovu/Bindings/Classes/Events/O_OrrinEventBase.h"

#include "Engine/UI/UnityEvent.h"

#include <memory>

namespace Core {

int32_t O_InputField_SubmitEvent::ID = -1;

void O_InputField_SubmitEvent::Bind() {
    using namespace Binder;

    ObjectClass<Engine::InputFieldSubmitEvent>(NAME, O_OrrinEventBase::NAME, ID)
        .Factory([] { return std::make_shared<Engine::InputFieldSubmitEvent>(); })
        .End();
}

} // namespace Core
