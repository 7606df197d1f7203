#pragma once

#include "Runtime/Type.h"

namespace Engine {

// How far a path reaches: to its target, to the reachable point nearest to it, or nowhere.
enum class NavMeshPathStatus : int { PathComplete = 0, PathPartial = 1, PathInvalid = 2 };

// The shape an obstacle cuts out of the navigation mesh or puts in the way of agents.
enum class NavMeshObstacleShape : int { Capsule = 0, Box = 1 };

// How carefully an agent steers around other agents and obstacles: none, or one of four qualities.
enum class ObstacleAvoidanceType : int {
    NoObstacleAvoidance = 0,
    LowQualityObstacleAvoidance = 1,
    MedQualityObstacleAvoidance = 2,
    GoodQualityObstacleAvoidance = 3,
    HighQualityObstacleAvoidance = 4
};

} // namespace Engine

ORRIN_DECLARE_TYPE(Engine::NavMeshPathStatus);
ORRIN_DECLARE_TYPE(Engine::NavMeshObstacleShape);
ORRIN_DECLARE_TYPE(Engine::ObstacleAvoidanceType);
