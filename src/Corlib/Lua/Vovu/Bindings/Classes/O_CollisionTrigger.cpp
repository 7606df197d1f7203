/*
 * Lets scripts create a collision trigger and give it callbacks for enter, stay and exit. It is
 * bound under MonoBehaviour, and each setter goes directly to the component, so this binding keeps
 * no reference to the callbacks itself.
 */
#include "Corlib/Lua/Vovu/Bindings/Classes/O_CollisionTrigger.h"

#include "Corlib/Lua/Vovu/Binder.h"
#include "Corlib/Lua/Vovu/Bindings/Classes/Core/O_MonoBehaviour.h"

#include "Behaviour/CollisionTrigger.h"

#include <memory>

namespace Core {

int32_t O_CollisionTrigger::ID = -1;

void O_CollisionTrigger::Bind() {
    using namespace Binder;
    using Orrin::CollisionTrigger;

    ObjectClass<CollisionTrigger>(NAME, O_MonoBehaviour::NAME, ID)
        .Factory([] { return std::make_shared<CollisionTrigger>(); })
        .Method("SetEnterCallback", Fn<&CollisionTrigger::SetEnterCallback>{})
        .Method("SetStayCallback", Fn<&CollisionTrigger::SetStayCallback>{})
        .Method("SetExitCallback", Fn<&CollisionTrigger::SetExitCallback>{})
        .End();
}

} // namespace Core
