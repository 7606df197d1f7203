/*
 * Registers the scroll view's value event with the binder, under the parent name
 * O_OrrinEventBase::NAME, and gives it a factory so that a new event can be made with shared
 * ownership.
 */
#include "Corlib/Lua/Vovu/Bindings/Classes/UI/O_ScrollRect_ScrollRectEvent.h"

#include "Corlib/Lua/Vovu/Binder.h"
#include "Corlib/Lua/Vovu/Bindings/Classes/Events/O_OrrinEventBase.h"

#include "Engine/UI/UnityEvent.h"

#include <memory>

namespace Core {

int32_t O_ScrollRect_ScrollRectEvent::ID = -1;

void O_ScrollRect_ScrollRectEvent::Bind() {
    using namespace Binder;

    ObjectClass<Engine::ScrollRectEvent>(NAME, O_OrrinEventBase::NAME, ID)
        .Factory([] { return std::make_shared<Engine::ScrollRectEvent>(); })
        .End();
}

} // namespace Core
