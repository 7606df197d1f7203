/*
 * Holds the navigation state shared by the whole program and advances it once per frame. Agents
 * and obstacles register here as plain pointers, so they must be removed before they are
 * destroyed; while there are any, a hook in the player loop calls Step. Step finishes queued
 * builds and carving before agents plan, then moves the crowds and lets the agents take up the
 * result. Queries go through Nearest, which compares the surfaces' answers.
 */
#include "Navigation/NavWorld.h"

#include "Engine/Loop/PlayerLoop.h"
#include "Engine/Loop/Time.h"
#include "Engine/Navigation/NavMesh.h"
#include "Engine/Navigation/NavMeshAgent.h"
#include "Engine/Navigation/NavMeshObstacle.h"
#include "Engine/Navigation/NavMeshSurface.h"

#include <DetourCommon.h>

#include <algorithm>
#include <limits>

namespace Engine::Nav {

NavWorld& NavWorld::Get() {
    static NavWorld world;
    return world;
}

// Both member lists are empty here, so Reset only sets defaults. It must not reach Get, whose
// static is still being constructed.
NavWorld::NavWorld() {
    Reset();
}

void NavWorld::Reset() {
    // Loops over copies, so a member that unregisters while leaving cannot upset the iteration.
    // Both lists let go before the surfaces they may refer to are destroyed.
    for (auto* agent : std::vector<NavMeshAgent*>(agents_))
        agent->Leave();
    for (auto* obstacle : std::vector<NavMeshObstacle*>(obstacles_)) {
        obstacle->Uncarve();
        obstacle->LeaveCrowds();
    }
    surfaces.clear();
    pendingBuilds_.clear();
    nextSurfaceId = 1;
    agentTypes.clear();
    NavMeshBuildSettings humanoid;
    agentTypes.emplace_back(humanoid, "Humanoid");
    nextAgentTypeId = 1;
    areaNames = {};
    areaNames[NavMesh::WALKABLE] = "Walkable";
    areaNames[NavMesh::NOT_WALKABLE] = "Not Walkable";
    areaNames[NavMesh::JUMP] = "Jump";
    areaCosts.fill(1.0f);
    areaCosts[NavMesh::JUMP] = 2.0f;
    // Counted up and not set back to zero, so an agent that remembers an older number still
    // notices the change.
    ++costsVersion;
    avoidancePredictionTime = 2.0f;
    pathfindingIterationsPerFrame = 100;
    iterationBudget = pathfindingIterationsPerFrame;
}

NavSurface* NavWorld::FindSurface(int id) const {
    for (const auto& surface : surfaces)
        if (surface->Id() == id)
            return surface.get();
    return nullptr;
}

Location NavWorld::Nearest(const Vector3& point, const AreaFilter& filter, int agentTypeID,
                           const float* halfExtents) const {
    return Nearest(point, filter.Make(), agentTypeID, halfExtents);
}

// Asks each matching surface for its nearest point and keeps the closest; on a tie the earlier
// surface wins. When none answers, the result has a null surface and ref 0. Distances stay
// squared, which does not alter their order.
Location NavWorld::Nearest(const Vector3& point, const dtQueryFilter& detourFilter, int agentTypeID,
                           const float* halfExtents) const {
    Location best;
    float bestDistance = std::numeric_limits<float>::infinity();
    for (const auto& surface : surfaces) {
        if (agentTypeID >= 0 && surface->AgentTypeID() != agentTypeID)
            continue;
        float nearest[3];
        dtPolyRef ref = surface->Nearest(point, halfExtents ? halfExtents : surface->QueryExtents(),
                                         detourFilter, nearest);
        if (!ref)
            continue;
        float distance = dtVdistSqr(nearest, &point.x);
        if (distance < bestDistance) {
            bestDistance = distance;
            best = {surface.get(), ref, {nearest[0], nearest[1], nearest[2]}};
        }
    }
    return best;
}

AreaFilter NavWorld::GlobalFilter(int areaMask) const {
    AreaFilter filter;
    // Folds the 32 area bits into Detour's 16 flags: a mask with bits 0 and 16 becomes 0x8001, so
    // areas from 15 up can't be told apart by the filter.
    filter.flags = FlagsOfMask(areaMask);
    filter.costs = areaCosts;
    return filter;
}

void NavWorld::AddAgent(NavMeshAgent& agent) {
    if (std::find(agents_.begin(), agents_.end(), &agent) == agents_.end())
        agents_.push_back(&agent);
    UpdateHook();
}

void NavWorld::RemoveAgent(NavMeshAgent& agent) {
    std::erase(agents_, &agent);
    UpdateHook();
}

void NavWorld::AddObstacle(NavMeshObstacle& obstacle) {
    if (std::find(obstacles_.begin(), obstacles_.end(), &obstacle) == obstacles_.end())
        obstacles_.push_back(&obstacle);
    UpdateHook();
}

void NavWorld::RemoveObstacle(NavMeshObstacle& obstacle) {
    std::erase(obstacles_, &obstacle);
    UpdateHook();
}

// Only agents on this surface leave, but every obstacle withdraws its cuts, whichever surface they
// are in.
void NavWorld::DetachSurface(NavSurface& surface) {
    for (auto* agent : agents_)
        if (agent->Surface() == &surface)
            agent->Leave();
    // Obstacles cut the remaining surfaces afresh at the next step.
    for (auto* obstacle : obstacles_) {
        obstacle->Uncarve();
        obstacle->LeaveCrowds();
    }
}

// Keeps the hook installed exactly while there is a member; -1 means none. BuildLater does not
// install it, so without members a queued surface waits for another call to BuildPending.
void NavWorld::UpdateHook() {
    bool needed = !agents_.empty() || !obstacles_.empty();
    if (needed && hook_ < 0) {
        // Agents move after the scripts' Update, which sets their destinations, and before LateUpdate,
        // which reads where they went.
        hook_ = PlayerLoop::AddHook(PlayerLoop::Phase::Update,
                                    [] { NavWorld::Get().Step(Time::get_deltaTime()); });
    } else if (!needed && hook_ >= 0) {
        PlayerLoop::RemoveHook(hook_);
        hook_ = -1;
    }
}

void NavWorld::BuildLater(const std::shared_ptr<NavMeshSurface>& surface) {
    pendingBuilds_.push_back(surface);
}

void NavWorld::BuildPending() {
    // Taken first: a build adds data, which reaches here again.
    auto pending = std::move(pendingBuilds_);
    // A moved-from vector has no guaranteed content, so it is cleared before builds can queue
    // more.
    pendingBuilds_.clear();
    // Surfaces that have died, been disabled or received data since they were queued are dropped,
    // not queued again.
    for (auto& weak : pending)
        if (auto surface = weak.lock();
            surface && surface->get_isActiveAndEnabled() && !surface->get_navMeshData())
            surface->BuildNavMesh();
}

void NavWorld::Step(float deltaTime) {
    BuildPending();
    // Copies: a member's step may add or remove members.
    auto obstacles = obstacles_;
    for (auto* obstacle : obstacles)
        obstacle->PrepareStep(deltaTime);
    for (const auto& surface : surfaces) {
        // Comes after the obstacles' step and before the agents', so that paths are planned on
        // tiles with the new cuts.
        surface->UpdateCache();
        surface->SetAvoidanceHorizon(avoidancePredictionTime);
    }
    auto agents = agents_;
    for (auto* agent : agents)
        agent->PrepareStep();
    // Renewed once per frame, ahead of the planning loop, not once per agent.
    iterationBudget = pathfindingIterationsPerFrame;
    for (auto* agent : agents)
        agent->PlanStep(iterationBudget);
    // With no time passed, as in a pause, the crowds stand still, but the agents' FinishStep still
    // runs.
    for (const auto& surface : surfaces)
        if (surface->Crowd() && deltaTime > 0)
            surface->Crowd()->update(deltaTime, nullptr);
    for (auto* agent : agents)
        agent->FinishStep(deltaTime);
}

} // namespace Engine::Nav
