/*
 * Registers the UI components' shared base under O_MonoBehaviour with its active and destroyed
 * queries; the EventSystem and BaseRaycaster bindings name this class as their parent.
 */
#include "Corlib/Lua/Vovu/Bindings/Classes/EventSystems/O_EventSystems_UIBehaviour.h"

#include "Corlib/Lua/Vovu/Binder.h"
#include "Corlib/Lua/Vovu/Bindings/Classes/Core/O_MonoBehaviour.h"

#include "Engine/UI/UIBehaviour.h"

namespace Core {

int32_t O_EventSystems_UIBehaviour::ID = -1;

void O_EventSystems_UIBehaviour::Bind() {
    using namespace Binder;
    using Engine::UIBehaviour;

    ObjectClass<UIBehaviour>(NAME, O_MonoBehaviour::NAME, ID)
        .Method("IsActive", Fn<&UIBehaviour::IsActive>{})
        .Method("IsDestroyed", Fn<&UIBehaviour::IsDestroyed>{})
        .End();
}

} // namespace Core
