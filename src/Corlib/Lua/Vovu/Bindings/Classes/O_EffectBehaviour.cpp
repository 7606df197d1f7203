/*
 * Makes EffectBehaviour a class that scripts can create, adding no members of its own, so whatever
 * a script calls on one comes from the PrefabBehaviour binding.
 */
#include "Corlib/Lua/Vovu/Bindings/Classes/O_EffectBehaviour.h"

#include "Corlib/Lua/Vovu/Binder.h"
#include "Corlib/Lua/Vovu/Bindings/Classes/O_PrefabBehaviour.h"

#include "Behaviour/EffectBehaviour.h"

#include <memory>

namespace Core {

int32_t O_EffectBehaviour::ID = -1;

void O_EffectBehaviour::Bind() {
    using namespace Binder;
    using Orrin::EffectBehaviour;

    ObjectClass<EffectBehaviour>(NAME, O_PrefabBehaviour::NAME, ID)
        .Factory([] { return std::make_shared<EffectBehaviour>(); })
        .End();
}

} // namespace Core
