/*
 * Registers the navigation path results with the binder as an enum module, so scripts can compare
 * a path's status by name.
 */
#include "Corlib/Lua/Vovu/Bindings/Enums/AI/E_NavMeshPathStatus.h"

#include "Corlib/Lua/Vovu/Binder.h"

#include "Engine/Navigation/NavigationEnums.h"

namespace Core {

void E_NavMeshPathStatus::Bind() {
    using Engine::NavMeshPathStatus;
    Binder::EnumModule(NAME)
        .Value("PathComplete", NavMeshPathStatus::PathComplete)
        .Value("PathPartial", NavMeshPathStatus::PathPartial)
        .Value("PathInvalid", NavMeshPathStatus::PathInvalid)
        .End();
}

} // namespace Core
