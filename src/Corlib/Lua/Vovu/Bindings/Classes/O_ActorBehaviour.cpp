/*
 * Makes ActorBehaviour a class that scripts can create, adding no members of its own, so whatever
 * a script calls on one comes from the PrefabBehaviour binding.
 */
#include "Corlib/Lua/Vovu/Bindings/Classes/O_ActorBehaviour.h"

#include "Corlib/Lua/Vovu/Binder.h"
#include "Corlib/Lua/Vovu/Bindings/Classes/O_PrefabBehaviour.h"

#include "Behaviour/ActorBehaviour.h"

#include <memory>

namespace Core {

int32_t O_ActorBehaviour::ID = -1;

void O_ActorBehaviour::Bind() {
    using namespace Binder;
    using Orrin::ActorBehaviour;

    ObjectClass<ActorBehaviour>(NAME, O_PrefabBehaviour::NAME, ID)
        .Factory([] { return std::make_shared<ActorBehaviour>(); })
        .End();
}

} // namespace Core
