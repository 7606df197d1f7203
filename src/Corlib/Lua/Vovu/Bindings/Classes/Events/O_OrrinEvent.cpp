/*
 * Registers the UI event without arguments as a script class under the event base, so the members
 * bound there serve it too, and lets scripts create such events themselves as shared objects.
 */
#include "Corlib/Lua/Vovu/Bindings/Classes/Events/O_OrrinEvent.h"

#include "Corlib/Lua/Vovu/Binder.h"
#include "Corlib/Lua/Vovu/Bindings/Classes/Events/O_OrrinEventBase.h"

#include "Engine/UI/UnityEvent.h"

#include <memory>

namespace Core {

int32_t O_OrrinEvent::ID = -1;

void O_OrrinEvent::Bind() {
    using namespace Binder;
    using Engine::UnityEvent;

    ObjectClass<UnityEvent>(NAME, O_OrrinEventBase::NAME, ID)
        .Factory([] { return std::make_shared<UnityEvent>(); })
        .Method("AddListener", Fn<&UnityEvent::AddListener>{})
        .Method("RemoveListener", Fn<&UnityEvent::RemoveListener>{})
        .Method("Invoke", Fn<&UnityEvent::Invoke>{})
        .End();
}

} // namespace Core
