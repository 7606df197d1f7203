/*
 * Registers the navigation obstacle shapes with the binder as an enum module, pairing each script
 * name with its engine value.
 */
#include "Corlib/Lua/Vovu/Bindings/Enums/AI/E_NavMeshObstacleShape.h"

#include "Corlib/Lua/Vovu/Binder.h"

#include "Engine/Navigation/NavigationEnums.h"

namespace Core {

void E_NavMeshObstacleShape::Bind() {
    using Engine::NavMeshObstacleShape;
    Binder::EnumModule(NAME)
        .Value("Capsule", NavMeshObstacleShape::Capsule)
        .Value("Box", NavMeshObstacleShape::Box)
        .End();
}

} // namespace Core
