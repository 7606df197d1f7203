/*
 * Registers the members that UI events have in common, directly under the script's root object
 * class. No factory is given, so a script cannot create one of these itself and meets them through
 * derived classes such as O_OrrinEvent.
 */
#include "Corlib/Lua/Vovu/Bindings/Classes/Events/O_OrrinEventBase.h"

#include "Corlib/Lua/Vovu/Binder.h"
#include "Corlib/Lua/Vovu/Core/O_Object.h"

#include "Engine/UI/UnityEvent.h"

namespace Core {

int32_t O_OrrinEventBase::ID = -1;

void O_OrrinEventBase::Bind() {
    using namespace Binder;
    using Engine::UnityEventBase;

    ObjectClass<UnityEventBase>(NAME, O_Object::NAME, ID)
        .Method("GetPersistentEventCount", Fn<&UnityEventBase::GetPersistentEventCount>{})
        .Method("GetPersistentTarget", Fn<&UnityEventBase::GetPersistentTarget>{})
        .Method("GetPersistentMethodName", Fn<&UnityEventBase::GetPersistentMethodName>{})
        .Method("RemoveAllListeners", Fn<&UnityEventBase::RemoveAllListeners>{})
        .Method("ToString", Fn<&UnityEventBase::ToString>{})
        .End();
}

} // namespace Core
