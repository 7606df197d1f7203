/*
 * Registers the engine's canvas group as a script class above the behaviour binding. Bind
 * describes it in one chain: a factory that makes a shared instance, four settings that can be
 * read and written, and the raycast test.
 */
#include "Corlib/Lua/Vovu/Bindings/Classes/Core/O_CanvasGroup.h"

#include "Corlib/Lua/Vovu/Binder.h"
#include "Corlib/Lua/Vovu/Bindings/Classes/Core/O_Behaviour.h"

#include "Engine/Camera/Camera.h"
#include "Engine/UI/CanvasGroup.h"

#include <memory>

namespace Core {

// Starts at -1; Bind hands it to ObjectClass together with the class name and the base name.
int32_t O_CanvasGroup::ID = -1;

void O_CanvasGroup::Bind() {
    using namespace Binder;
    using Engine::CanvasGroup;

    ObjectClass<CanvasGroup>(NAME, O_Behaviour::NAME, ID)
        .Factory([] { return std::make_shared<CanvasGroup>(); })
        .Property("alpha", Fn<&CanvasGroup::get_alpha>{}, Fn<&CanvasGroup::set_alpha>{})
        .Property("interactable", Fn<&CanvasGroup::get_interactable>{}, Fn<&CanvasGroup::set_interactable>{})
        .Property("blocksRaycasts", Fn<&CanvasGroup::get_blocksRaycasts>{},
                  Fn<&CanvasGroup::set_blocksRaycasts>{})
        .Property("ignoreParentGroups", Fn<&CanvasGroup::get_ignoreParentGroups>{},
                  Fn<&CanvasGroup::set_ignoreParentGroups>{})
        .Method("IsRaycastLocationValid", Fn<&CanvasGroup::IsRaycastLocationValid>{})
        .End();
}

} // namespace Core
