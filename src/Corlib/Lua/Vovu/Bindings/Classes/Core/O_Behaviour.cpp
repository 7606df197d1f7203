/*
 * Describes the engine's Behaviour to scripts, deriving it from the class named by O_Component and
 * adding a writable enabled switch beside a read-only isActiveAndEnabled. Classes such as
 * O_Animator name this one as their parent.
 */
#include "Corlib/Lua/Vovu/Bindings/Classes/Core/O_Behaviour.h"

#include "Corlib/Lua/Vovu/Binder.h"
#include "Corlib/Lua/Vovu/Bindings/Classes/Core/O_Component.h"

#include "Engine/Scene/Behaviour.h"

#include <memory>

namespace Core {

int32_t O_Behaviour::ID = -1;

void O_Behaviour::Bind() {
    using namespace Binder;
    using Engine::Behaviour;

    ObjectClass<Behaviour>(NAME, O_Component::NAME, ID)
        .Factory([] { return std::make_shared<Behaviour>(); })
        .Property("enabled", Fn<&Behaviour::get_enabled>{}, Fn<&Behaviour::set_enabled>{})
        .Property("isActiveAndEnabled", Fn<&Behaviour::get_isActiveAndEnabled>{})
        .End();
}

} // namespace Core
