/*
 * Describes the path object to scripts, derived from O_Object rather than from a component class;
 * its corners and status have no setter.
 */
#include "Corlib/Lua/Vovu/Bindings/Classes/AI/O_NavMeshPath.h"

#include "Corlib/Lua/Vovu/Binder.h"
#include "Corlib/Lua/Vovu/Bindings/Classes/Core/CoreContainers.h"
#include "Corlib/Lua/Vovu/Core/O_Object.h"

#include "Engine/Math/Vector3.h"
#include "Engine/Navigation/NavMeshPath.h"

#include <memory>

namespace Core {

int32_t O_NavMeshPath::ID = -1;

void O_NavMeshPath::Bind() {
    using namespace Binder;
    using Engine::NavMeshPath;

    // Reading corners builds a new array each time, so a loop should read it once, and replacing
    // the array's elements leaves the path unchanged.
    ObjectClass<NavMeshPath>(NAME, O_Object::NAME, ID)
        .Factory([] { return std::make_shared<NavMeshPath>(); })
        .Property("corners",
                  [](const NavMeshPath& self) { return CoreContainers::Values(self.get_corners()); })
        .Property("status", Fn<&NavMeshPath::get_status>{})
        .Method("ClearCorners", Fn<&NavMeshPath::ClearCorners>{})
        .End();
}

} // namespace Core
