/*
 * Carries out the agent's part of a navigation step. PrepareStep brings the crowd agent in line
 * with the transform, settings and mesh; PlanStep advances a pending search within a shared budget
 * and passes the result to FollowCorridor; FinishStep reads what the crowd did and writes it to
 * the transform. Request links them by marking a destination as pending. The searches on one
 * surface share a single query object, so PlannerOwner records which agent is using it.
 */
#include "Engine/Navigation/NavMeshAgent.h"

#include "Engine/Math/Quaternion.h"
#include "Engine/Scene/Transform.h"
#include "Navigation/AgentState.h"
#include "Navigation/NavQueries.h"
#include "Navigation/NavWorld.h"

#include <DetourCommon.h>

#include <algorithm>
#include <map>
#include <vector>

namespace Engine {

namespace Nav {

// A sliced Detour search keeps its progress inside the query, so a second one started there would
// wipe out the first. A surface seen for the first time gets a null entry, meaning free, and map
// entries stay put, so the returned reference survives later insertions.
const NavMeshAgent*& PlannerOwner(int surfaceId) {
    static std::map<int, const NavMeshAgent*> owners;
    return owners[surfaceId];
}

} // namespace Nav

using Nav::ARRIVAL_TOLERANCE;
using Nav::PlannerOwner;
using Nav::V;

// Does its checks in order: regain a surface, follow an outside move, push the settings, then test
// the path. An agent that had no surface is placed and goes no further in this call.
void NavMeshAgent::PrepareStep() {
    auto* surface = Surface();
    if (state_->surfaceId && !surface)
        Leave();
    if (!surface) {
        if (GetOwner())
            Place(RequireTransform().get_position());
        return;
    }
    if (state_->waitingOnLink)
        return;
    dtCrowdAgent* agent = surface->Agent(*state_);
    if (!agent)
        return;
    // A transform moved by others takes the agent with it.
    if (updatePosition_ && GetOwner()) {
        Vector3 now = RequireTransform().get_position();
        // The length is squared, so the limit amounts to a move of 0.0001 units.
        if ((now - state_->lastWritten).get_sqrMagnitude() > 1e-8f) {
            Vector3 foot = now - Vector3(0, baseOffset_, 0);
            float nearest[3];
            if (dtPolyRef ref = surface->Nearest(foot, surface->QueryExtents(), state_->filter, nearest)) {
                // Resetting the corridor throws away the rest of the path, hence the new request
                // when one was being followed.
                agent->corridor.reset(ref, nearest);
                dtVcopy(agent->npos, nearest);
                if (state_->hasPath && state_->destination)
                    Request(*state_->destination);
            }
            // Recorded even if no mesh was near, so the same move is not looked up again;
            // FinishStep then puts the transform back on the agent.
            state_->lastWritten = now;
        }
    }
    // Pushed on each step, as the world's area costs may have changed without any setter of this
    // agent being called.
    PushParams();
    if (state_->hasPath && agent->targetState == DT_CROWDAGENT_TARGET_VALID) {
        // Checks the whole corridor, since a polygon far ahead may have been removed or have lost
        // its flags, for example through ActivateCurrentOffMeshLink.
        bool valid =
            agent->corridor.isValid(agent->corridor.getPathCount(), &surface->Query(), &state_->filter);
        if (!valid) {
            state_->stale = true;
            surface->Crowd()->resetMoveTarget(state_->crowdIndex);
            if (autoRepath_ && state_->destination)
                Request(*state_->destination);
        }
    }
    // Noted while the corners still show it: Detour empties the corner list when a crossing
    // begins, and FinishStep needs the link's reference then.
    state_->nextLink = 0;
    if (agent->ncorners > 0 && (agent->cornerFlags[agent->ncorners - 1] & DT_STRAIGHTPATH_OFFMESH_CONNECTION))
        state_->nextLink = agent->cornerPolys[agent->ncorners - 1];
}

// Cheap to call repeatedly, as nothing is searched here. A search under way aims at the old
// target, so it is abandoned and its planner freed; a path already being followed stays in use
// until the new one is ready.
void NavMeshAgent::Request(const Vector3& target) {
    state_->destination = target;
    state_->pending = true;
    state_->arrived = false;
    if (state_->searching) {
        state_->searching = false;
        if (auto* surface = Surface())
            PlannerOwner(surface->Id()) = nullptr;
    }
}

// The budget counts search iterations and is passed by reference: with 100 left and 30 used, 70
// remain for the next caller. While another agent owns the planner this one just stays pending.
void NavMeshAgent::PlanStep(int& budget) {
    auto* surface = Surface();
    if (!state_->pending || !surface || state_->waitingOnLink)
        return;
    dtCrowdAgent* agent = surface->Agent(*state_);
    auto& owner = PlannerOwner(surface->Id());
    if (!agent || (owner && owner != this))
        return;
    dtNavMeshQuery& query = surface->Query();
    if (!state_->searching) {
        state_->searchEnd = surface->Nearest(*state_->destination, surface->QueryExtents(), state_->filter,
                                             state_->searchEndPoint);
        dtPolyRef start = agent->corridor.getFirstPoly();
        // With no mesh near the target or under the agent the request ends as invalid, so it isn't
        // retried on each step.
        if (!state_->searchEnd || !start) {
            state_->pending = false;
            state_->hasPath = false;
            state_->status = NavMeshPathStatus::PathInvalid;
            return;
        }
        query.initSlicedFindPath(start, state_->searchEnd, agent->npos, state_->searchEndPoint,
                                 &state_->filter);
        state_->searching = true;
        owner = this;
    }
    if (budget <= 0)
        return;
    int done = 0;
    dtStatus status = query.updateSlicedFindPath(budget, &done);
    // At least one iteration is charged, so searches that finish at once still use up the budget.
    budget -= std::max(done, 1);
    if (dtStatusInProgress(status))
        return;
    std::vector<uint32_t> polys(Nav::MAX_PATH_POLYS);
    int count = 0;
    status = query.finalizeSlicedFindPath(polys.data(), &count, Nav::MAX_PATH_POLYS);
    // The planner is released before the result is judged, so a failed search can't keep the other
    // agents waiting.
    state_->searching = false;
    owner = nullptr;
    state_->pending = false;
    if (dtStatusFailed(status) || count == 0) {
        state_->hasPath = false;
        state_->status = NavMeshPathStatus::PathInvalid;
        return;
    }
    polys.resize(static_cast<size_t>(count));
    // The second test also catches a path that was cut off at MAX_PATH_POLYS and so ends in
    // another polygon than the one wanted.
    bool partial = dtStatusDetail(status, DT_PARTIAL_RESULT) || polys.back() != state_->searchEnd;
    Vector3 end = V(state_->searchEndPoint);
    // The wanted point lies outside the last polygon reached, so the goal becomes the point of
    // that polygon closest to it.
    if (partial) {
        float closest[3];
        query.closestPointOnPoly(polys.back(), state_->searchEndPoint, closest, nullptr);
        end = V(closest);
    }
    FollowCorridor(polys, end, partial);
}

// Writes the path straight into the crowd agent and marks its target valid, so the crowd steers
// along it without searching itself. PlanStep and SetPath both end here, which keeps the crowd's
// fields and the agent's state in step.
void NavMeshAgent::FollowCorridor(const std::vector<uint32_t>& polygons, const Vector3& end, bool partial) {
    auto* surface = Surface();
    dtCrowdAgent* agent = surface ? surface->Agent(*state_) : nullptr;
    if (!agent || polygons.empty())
        return;
    agent->corridor.setCorridor(&end.x, polygons.data(), static_cast<int>(polygons.size()));
    agent->targetRef = polygons.back();
    dtVcopy(agent->targetPos, &end.x);
    agent->targetState = DT_CROWDAGENT_TARGET_VALID;
    agent->targetReplan = false;
    agent->targetReplanTime = 0;
    agent->partial = partial;
    // Drops the cached nearby walls, so they are collected again for the new corridor.
    agent->boundary.reset();
    state_->hasPath = true;
    state_->stale = false;
    state_->arrived = false;
    state_->status = partial ? NavMeshPathStatus::PathPartial : NavMeshPathStatus::PathComplete;
    state_->pathEnd = end;
}

void NavMeshAgent::FinishStep(float deltaTime) {
    auto* surface = Surface();
    if (!surface || state_->waitingOnLink)
        return;
    dtCrowdAgent* agent = surface->Agent(*state_);
    if (!agent)
        return;
    // True only in the first step of a crossing, because link is still zero then.
    if (agent->state == DT_CROWDAGENT_STATE_OFFMESH && !state_->link) {
        state_->link = state_->nextLink;
        if (const dtOffMeshConnection* con = surface->Mesh().getOffMeshConnectionByRef(state_->link)) {
            // The far end from where the agent stepped on.
            Vector3 a = V(&con->pos[0]);
            Vector3 b = V(&con->pos[3]);
            // state_->position still holds the previous step's place, so the nearer end is the one
            // the agent came from.
            bool fromA =
                (state_->position - a).get_sqrMagnitude() <= (state_->position - b).get_sqrMagnitude();
            state_->linkEnd = fromA ? b : a;
        }
        if (!autoTraverseOffMeshLink_) {
            // It waits at the start until told the link is crossed.
            surface->RemoveMember(*state_);
            state_->waitingOnLink = true;
            return;
        }
    } else if (agent->state == DT_CROWDAGENT_STATE_WALKING) {
        state_->link = 0;
    }
    // Has to run before the position is taken over below: it needs the old one as its starting
    // point and changes the crowd agent's.
    if (!autoBraking_ && !isStopped_ && state_->hasPath && !state_->arrived && deltaTime > 0 &&
        agent->targetState == DT_CROWDAGENT_TARGET_VALID && agent->ncorners == 1 &&
        (agent->cornerFlags[0] & DT_STRAIGHTPATH_END))
        KeepPaceToTheEnd(deltaTime);
    state_->position = V(agent->npos);

    if (state_->hasPath && !state_->arrived && !state_->pending &&
        agent->targetState == DT_CROWDAGENT_TARGET_VALID && !state_->link) {
        float remaining = get_remainingDistance();
        if (remaining <= std::max(stoppingDistance_, ARRIVAL_TOLERANCE)) {
            // The path is kept, so get_hasPath stays true after arrival. Only the crowd's target
            // and both velocities are cleared, which ends the movement.
            state_->arrived = true;
            surface->Crowd()->resetMoveTarget(state_->crowdIndex);
            dtVset(agent->vel, 0, 0, 0);
            dtVset(agent->nvel, 0, 0, 0);
        }
    }
    if (!GetOwner())
        return;
    Transform& transform = RequireTransform();
    if (updatePosition_) {
        Vector3 placed = state_->position + Vector3(0, baseOffset_, 0);
        transform.set_position(placed);
        state_->lastWritten = placed;
    }
    // Height is ignored so the agent stays upright on slopes, and below 0.01 units per second it
    // keeps its facing. At an angular speed of 120 and a deltaTime of 0.02, it turns by at most
    // 2.4.
    Vector3 flat(agent->vel[0], 0, agent->vel[2]);
    if (updateRotation_ && flat.get_sqrMagnitude() > 1e-4f && deltaTime > 0) {
        Quaternion facing = Quaternion::LookRotation(flat.get_normalized());
        transform.set_rotation(
            Quaternion::RotateTowards(transform.get_rotation(), facing, angularSpeed_ * deltaTime));
    }
}

void NavMeshAgent::KeepPaceToTheEnd(float deltaTime) {
    // The crowd slows every agent within two radii of its goal; without braking the agent keeps its pace
    // from where it was and stops at the goal.
    auto* surface = Surface();
    // Used without a null check, as FinishStep has tested both the surface and the agent.
    dtCrowdAgent* agent = surface->Agent(*state_);
    Vector3 from = state_->position;
    Vector3 toEnd = V(agent->cornerVerts) - from;
    toEnd.y = 0;
    float distance = toEnd.get_magnitude();
    if (distance <= 0 || distance > radius_ * 2.0f)
        return;
    Vector3 direction = toEnd / distance;
    // Speed 5 over 0.02 seconds moves 0.1 units; the cap at the remaining distance keeps the agent
    // from overshooting.
    Vector3 target = from + direction * std::min(speed_ * deltaTime, distance);
    if (agent->corridor.movePosition(&target.x, &surface->Query(), &state_->filter))
        dtVcopy(agent->npos, agent->corridor.getPos());
    Vector3 velocity = direction * speed_;
    // Stored so that the next crowd update starts from full pace and not from the slowed velocity.
    dtVcopy(agent->vel, &velocity.x);
}

} // namespace Engine
