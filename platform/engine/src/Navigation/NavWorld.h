#pragma once

#include "Engine/Math/Vector3.h"
#include "Engine/Navigation/NavMeshBuildSettings.h"
#include "Navigation/NavSurface.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

namespace Engine {
class NavMeshAgent;
class NavMeshObstacle;
class NavMeshSurface;
} // namespace Engine

namespace Engine::Nav {

// Where a point lies on the navigation: the surface, the polygon and the nearest point on it.
struct Location {
    NavSurface* surface = nullptr;
    dtPolyRef ref = 0;
    Vector3 point;
};

// The state behind NavMesh: the live surfaces, agent types, areas, tuning values, and the agents and
// obstacles that the frame step moves and carves.
class NavWorld {
public:
    static NavWorld& Get();

    std::vector<std::unique_ptr<NavSurface>> surfaces;
    int nextSurfaceId = 1;
    std::vector<std::pair<NavMeshBuildSettings, std::string>> agentTypes;
    int nextAgentTypeId = 1;
    std::array<std::string, 32> areaNames;
    std::array<float, 32> areaCosts;
    // Counts changes of the area costs, so agents refresh their filters only then.
    int costsVersion = 0;
    float avoidancePredictionTime = 2.0f;
    int pathfindingIterationsPerFrame = 100;
    // Path search steps left for this frame.
    int iterationBudget = 100;

    void Reset();

    NavSurface* FindSurface(int id) const;
    // The nearest point within each surface's own extents (or `halfExtents` when given) over the
    // surfaces of the agent type (any type when -1).
    Location Nearest(const Vector3& point, const AreaFilter& filter, int agentTypeID = -1,
                     const float* halfExtents = nullptr) const;
    Location Nearest(const Vector3& point, const dtQueryFilter& filter, int agentTypeID = -1,
                     const float* halfExtents = nullptr) const;
    AreaFilter GlobalFilter(int areaMask) const;

    void AddAgent(NavMeshAgent& agent);
    void RemoveAgent(NavMeshAgent& agent);
    void AddObstacle(NavMeshObstacle& obstacle);
    void RemoveObstacle(NavMeshObstacle& obstacle);
    // Members leave a surface before it goes.
    void DetachSurface(NavSurface& surface);

    // Surfaces that build once their instance is complete: at the next query or frame step, since a
    // surface comes to life before the objects under it.
    void BuildLater(const std::shared_ptr<NavMeshSurface>& surface);
    void BuildPending();

    // One frame: carving, paths, the crowds, then the agents' transforms.
    void Step(float deltaTime);

private:
    NavWorld();
    void UpdateHook();

    std::vector<NavMeshAgent*> agents_;
    std::vector<NavMeshObstacle*> obstacles_;
    std::vector<std::weak_ptr<NavMeshSurface>> pendingBuilds_;
    int hook_ = -1;
};

} // namespace Engine::Nav
