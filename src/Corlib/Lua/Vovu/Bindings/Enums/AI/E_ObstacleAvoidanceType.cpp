/*
 * Registers the avoidance quality levels with the binder as an enum module, from none up to high.
 */
#include "Corlib/Lua/Vovu/Bindings/Enums/AI/E_ObstacleAvoidanceType.h"

#include "Corlib/Lua/Vovu/Binder.h"

#include "Engine/Navigation/NavigationEnums.h"

namespace Core {

void E_ObstacleAvoidanceType::Bind() {
    using Engine::ObstacleAvoidanceType;
    // The names are the script's spelling and the values come from the engine enum, so changing a
    // string here breaks scripts that use it.
    Binder::EnumModule(NAME)
        .Value("NoObstacleAvoidance", ObstacleAvoidanceType::NoObstacleAvoidance)
        .Value("LowQualityObstacleAvoidance", ObstacleAvoidanceType::LowQualityObstacleAvoidance)
        .Value("MedQualityObstacleAvoidance", ObstacleAvoidanceType::MedQualityObstacleAvoidance)
        .Value("GoodQualityObstacleAvoidance", ObstacleAvoidanceType::GoodQualityObstacleAvoidance)
        .Value("HighQualityObstacleAvoidance", ObstacleAvoidanceType::HighQualityObstacleAvoidance)
        .End();
}

} // namespace Core
