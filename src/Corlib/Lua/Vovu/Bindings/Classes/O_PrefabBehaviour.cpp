/*
 * Lets scripts create the template component, switch its visibility and look up the objects it
 * keeps under string keys. It sits under MonoBehaviour and is itself the base of the actor and
 * effect bindings, so a member changed here changes for those too.
 */
#include "Corlib/Lua/Vovu/Bindings/Classes/O_PrefabBehaviour.h"

#include "Corlib/Lua/Vovu/Binder.h"
#include "Corlib/Lua/Vovu/Bindings/Classes/Core/CoreContainers.h"
#include "Corlib/Lua/Vovu/Bindings/Classes/Core/O_MonoBehaviour.h"

#include "Behaviour/PrefabBehaviour.h"

#include <memory>
#include <string>

namespace Core {

int32_t O_PrefabBehaviour::ID = -1;

void O_PrefabBehaviour::Bind() {
    using namespace Binder;
    using Orrin::PrefabBehaviour;
    using Type = const Runtime::Type*;

    // What "Find" and "FindComponent" give is pushed under the class of its own type.
    ObjectClass<PrefabBehaviour>(NAME, O_MonoBehaviour::NAME, ID)
        .Factory([] { return std::make_shared<PrefabBehaviour>(); })
        .Method("SetVisible", Fn<&PrefabBehaviour::SetVisible>{})
        .Method("GetVisible", Fn<&PrefabBehaviour::GetVisible>{})
        .Method("Find", [](const PrefabBehaviour& self, std::string key) { return self.Find(key); })
        .Method("FindComponent",
                [](const PrefabBehaviour& self, std::string key, Type type) {
                    // The script's type goes through the shared TypeArg helper first, because
                    // FindComponent is given its result and not the raw pointer.
                    return self.FindComponent(key, CoreContainers::TypeArg(type));
                })
        .End();
}

} // namespace Core
