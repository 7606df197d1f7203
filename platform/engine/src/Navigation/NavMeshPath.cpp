#include "Engine/Navigation/NavMeshPath.h"
#include "Engine/Navigation/NavMeshHit.h"

ORRIN_DEFINE_OBJECT_TYPE(Engine::NavMeshPath, "NavMeshPath", Runtime::Object)
ORRIN_DEFINE_TYPE(Engine::NavMeshHit, "NavMeshHit", Runtime::TypeKind::Struct)
ORRIN_DEFINE_ENUM_TYPE(Engine::NavMeshPathStatus, "NavMeshPathStatus", PathComplete, PathPartial, PathInvalid)
ORRIN_DEFINE_ENUM_TYPE(Engine::NavMeshObstacleShape, "NavMeshObstacleShape", Capsule, Box)
ORRIN_DEFINE_ENUM_TYPE(Engine::ObstacleAvoidanceType, "ObstacleAvoidanceType", NoObstacleAvoidance,
                       LowQualityObstacleAvoidance, MedQualityObstacleAvoidance, GoodQualityObstacleAvoidance,
                       HighQualityObstacleAvoidance)

namespace Engine {

void NavMeshPath::ClearCorners() {
    corners_.clear();
    polygons_.clear();
    surface_ = 0;
    status_ = NavMeshPathStatus::PathInvalid;
}

void NavMeshPath::Assign(std::vector<Vector3> corners, NavMeshPathStatus status, int surface,
                         std::vector<uint64_t> polygons) {
    corners_ = std::move(corners);
    status_ = status;
    surface_ = surface;
    polygons_ = std::move(polygons);
}

} // namespace Engine
