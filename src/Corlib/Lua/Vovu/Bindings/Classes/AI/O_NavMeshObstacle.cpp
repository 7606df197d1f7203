/*
 * Describes the obstacle component to scripts as a class derived from O_Behaviour, made up of a
 * factory and properties that can all be read and written. Each accessor goes straight to the
 * engine member, so no range check or conversion is added here.
 */
#include "Corlib/Lua/Vovu/Bindings/Classes/AI/O_NavMeshObstacle.h"

#include "Corlib/Lua/Vovu/Binder.h"
#include "Corlib/Lua/Vovu/Bindings/Classes/Core/O_Behaviour.h"

#include "Engine/Navigation/NavMeshObstacle.h"

#include <memory>

namespace Core {

// Starts at -1 and is passed to ObjectClass when Bind runs.
int32_t O_NavMeshObstacle::ID = -1;

void O_NavMeshObstacle::Bind() {
    using namespace Binder;
    using Engine::NavMeshObstacle;
    using O = NavMeshObstacle;

    // Scripts get a default-constructed obstacle held by a shared pointer; its first values are
    // those the engine's constructor sets.
    ObjectClass<NavMeshObstacle>(NAME, O_Behaviour::NAME, ID)
        .Factory([] { return std::make_shared<NavMeshObstacle>(); })
        .Property("height", Fn<&O::get_height>{}, Fn<&O::set_height>{})
        .Property("radius", Fn<&O::get_radius>{}, Fn<&O::set_radius>{})
        .Property("velocity", Fn<&O::get_velocity>{}, Fn<&O::set_velocity>{})
        .Property("carving", Fn<&O::get_carving>{}, Fn<&O::set_carving>{})
        .Property("carveOnlyStationary", Fn<&O::get_carveOnlyStationary>{}, Fn<&O::set_carveOnlyStationary>{})
        .Property("carvingMoveThreshold", Fn<&O::get_carvingMoveThreshold>{},
                  Fn<&O::set_carvingMoveThreshold>{})
        .Property("carvingTimeToStationary", Fn<&O::get_carvingTimeToStationary>{},
                  Fn<&O::set_carvingTimeToStationary>{})
        .Property("shape", Fn<&O::get_shape>{}, Fn<&O::set_shape>{})
        .Property("center", Fn<&O::get_center>{}, Fn<&O::set_center>{})
        .Property("size", Fn<&O::get_size>{}, Fn<&O::set_size>{})
        .End();
}

} // namespace Core
