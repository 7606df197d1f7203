#pragma once

#include "Engine/Navigation/NavMeshAgent.h"
#include "Engine/Navigation/NavMeshPath.h"
#include "Navigation/NavSurface.h"

#include <optional>
#include <vector>

namespace Engine::Nav {

// What an agent keeps between frames besides its settings.
struct AgentState : CrowdMember {
    // In the world's list of agents the frame step moves: enabled in the scene.
    bool registered = false;
    int surfaceId = 0;
    Vector3 position;
    Vector3 lastWritten;
    std::optional<Vector3> destination;
    dtQueryFilter filter;
    AreaFilter areaFilter;
    int filterVersion = -1;
    unsigned char filterSlot = 0;
    // The path search.
    bool pending = false;
    bool searching = false;
    dtPolyRef searchEnd = 0;
    float searchEndPoint[3] = {0, 0, 0};
    // The path followed.
    bool hasPath = false;
    bool stale = false;
    bool arrived = false;
    NavMeshPathStatus status = NavMeshPathStatus::PathInvalid;
    Vector3 pathEnd;
    // Off-mesh links: the next one on the path, the one being crossed, and whether the agent waits at
    // its start for CompleteOffMeshLink.
    dtPolyRef nextLink = 0;
    dtPolyRef link = 0;
    bool waitingOnLink = false;
    Vector3 linkEnd;
};

constexpr float ARRIVAL_TOLERANCE = 0.05f;
constexpr int MAX_CORNERS = 32;

// The surface's planning query serves one search at a time; this is the agent whose search it holds.
const NavMeshAgent*& PlannerOwner(int surfaceId);

inline Vector3 V(const float* p) {
    return {p[0], p[1], p[2]};
}

} // namespace Engine::Nav
