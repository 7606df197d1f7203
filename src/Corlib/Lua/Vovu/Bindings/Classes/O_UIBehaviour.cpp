/*
 * Registers UIBehaviour under the prefab behaviour class and adds only a factory, which gives
 * scripts a new shared object on each call.
 */
#include "Corlib/Lua/Vovu/Bindings/Classes/O_UIBehaviour.h"

#include "Corlib/Lua/Vovu/Binder.h"
#include "Corlib/Lua/Vovu/Bindings/Classes/O_PrefabBehaviour.h"

#include "Behaviour/UIBehaviour.h"

#include <memory>

namespace Core {

int32_t O_UIBehaviour::ID = -1;

void O_UIBehaviour::Bind() {
    using namespace Binder;
    using Orrin::UIBehaviour;

    ObjectClass<UIBehaviour>(NAME, O_PrefabBehaviour::NAME, ID)
        .Factory([] { return std::make_shared<UIBehaviour>(); })
        .End();
}

} // namespace Core
