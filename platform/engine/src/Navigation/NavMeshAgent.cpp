/*
 * Puts an agent on a navigation surface, keeps its Detour crowd agent in line with its settings,
 * and answers questions about its path. The surface is held by id and looked up on each use
 * through Surface(), and the crowd agent is fetched from it anew, so callers must expect either to
 * be null. Setters store their value and then call PushParams, which copies the settings across.
 * SetDestination only records a wish through Request; the path arrives later, from PlanStep and
 * FollowCorridor. Place and Leave are the way onto and off a surface, and Leave drops the path
 * along with the crowd slot.
 */
#include "Engine/Navigation/NavMeshAgent.h"

#include "Engine/Math/Quaternion.h"
#include "Engine/Navigation/NavMesh.h"
#include "Engine/Navigation/NavMeshPath.h"
#include "Engine/Scene/Transform.h"
#include "Navigation/AgentState.h"
#include "Navigation/NavQueries.h"
#include "Navigation/NavWorld.h"
#include "Runtime/Exception.h"

#include <DetourCommon.h>

#include <algorithm>
#include <cmath>
#include <limits>

ORRIN_DEFINE_OBJECT_TYPE(Engine::NavMeshAgent, "NavMeshAgent", Engine::Behaviour)

namespace Engine {

namespace {

using Nav::MAX_CORNERS;
using Nav::PlannerOwner;
using Nav::V;

// Hands the index back so that callers can check it inside a subscript; anything outside 0 to
// AREA_COUNT - 1 throws before an array is touched.
int CheckArea(int areaIndex) {
    if (areaIndex < 0 || areaIndex >= NavMesh::AREA_COUNT)
        throw Runtime::Exception("Area index out of range", Runtime::ExceptionKind::ArgumentOutOfRange);
    return areaIndex;
}

} // namespace

// Both constructors allocate the state, which is why the methods use state_ without a null check.
NavMeshAgent::NavMeshAgent() : state_(std::make_unique<Nav::AgentState>()) {}

// Copies the settings but gives the copy a fresh state: it is unregistered, off the mesh and
// without a destination until its own OnComponentEnable runs. A new setting has to be added to
// this list by hand or copies will lose it.
NavMeshAgent::NavMeshAgent(const NavMeshAgent& other)
    : Behaviour(other), stoppingDistance_(other.stoppingDistance_), baseOffset_(other.baseOffset_),
      autoTraverseOffMeshLink_(other.autoTraverseOffMeshLink_), autoBraking_(other.autoBraking_),
      autoRepath_(other.autoRepath_), isStopped_(other.isStopped_), agentTypeID_(other.agentTypeID_),
      areaMask_(other.areaMask_), speed_(other.speed_), angularSpeed_(other.angularSpeed_),
      acceleration_(other.acceleration_), updatePosition_(other.updatePosition_),
      updateRotation_(other.updateRotation_), updateUpAxis_(other.updateUpAxis_), radius_(other.radius_),
      height_(other.height_), avoidance_(other.avoidance_), priority_(other.priority_),
      areaCosts_(other.areaCosts_), state_(std::make_unique<Nav::AgentState>()) {}

// OnComponentDisable clears the flag, so an agent that was disabled earlier is not removed a
// second time here.
NavMeshAgent::~NavMeshAgent() {
    // Only an agent that was ever in the scene touches the navigation, which may be gone at exit.
    if (state_->registered)
        OnComponentDisable();
}

// A failed Place is not an error: the agent stays registered off the mesh, and PrepareStep tries
// again from the transform's position.
void NavMeshAgent::OnComponentEnable() {
    state_->registered = true;
    Nav::NavWorld::Get().AddAgent(*this);
    Place(get_transform()->get_position());
}

// Leave comes first, giving back the crowd slot and any running search while the agent is still
// known to the world.
void NavMeshAgent::OnComponentDisable() {
    Leave();
    Nav::NavWorld::Get().RemoveAgent(*this);
    state_->registered = false;
}

Transform& NavMeshAgent::RequireTransform() const {
    return Runtime::CheckNotNull(get_transform());
}

// Id 0 means the agent is on no surface. Looking the id up each time, instead of keeping a
// pointer, lets a surface disappear between steps without leaving the agent with a dangling one.
Nav::NavSurface* NavMeshAgent::Surface() const {
    return state_->surfaceId ? Nav::NavWorld::Get().FindSurface(state_->surfaceId) : nullptr;
}

// Takes the agent off its present surface and joins the one nearest to the given transform
// position. Leave runs before the search, so a false result means the agent is now off the mesh
// and its old path is gone, not that nothing changed.
bool NavMeshAgent::Place(const Vector3& position) {
    auto& world = Nav::NavWorld::Get();
    Leave();
    // The filter first, off the mesh; then, on it, the crowd's slot for it and the crowd's parameters.
    state_->filterVersion = -1;
    // With no surface yet, this call only builds the filter that Nearest needs and returns before
    // the crowd parameters.
    PushParams();
    // The search box reaches at least 1 unit sideways: radius 0.5 gives 1, radius 0.8 gives 1.6.
    // The transform sits baseOffset_ above the mesh, so the search starts that much lower.
    const float extents[3] = {std::max(radius_ * 2.0f, 1.0f), height_, std::max(radius_ * 2.0f, 1.0f)};
    Vector3 foot = position - Vector3(0, baseOffset_, 0);
    Nav::Location at = world.Nearest(foot, state_->areaFilter, agentTypeID_, extents);
    if (!at.surface)
        return false;
    state_->surfaceId = at.surface->Id();
    at.surface->AddMember(*state_, &at.point.x, dtCrowdAgentParams{});
    // Invalidated again because filter slots belong to a surface. Otherwise the version would
    // already match, and PushParams would keep a slot number obtained from an earlier surface.
    state_->filterVersion = -1;
    PushParams();
    state_->position = at.point;
    // Recording the position that was asked for keeps the next PrepareStep from taking it for a
    // move made by someone else.
    state_->lastWritten = position;
    return true;
}

// Also works when the surface no longer exists or the agent was never on one: the lookup gives
// null and just the fields are reset. The destination and the status are left as they were.
void NavMeshAgent::Leave() {
    if (auto* surface = Surface()) {
        surface->RemoveMember(*state_);
        // This is a reference to the shared entry, so clearing it lets another agent start its
        // search on the surface. The comparison keeps a different agent's search from being
        // cancelled.
        auto& owner = PlannerOwner(surface->Id());
        if (owner == this)
            owner = nullptr;
    }
    state_->crowdIndex = -1;
    state_->surfaceId = 0;
    state_->pending = state_->searching = false;
    state_->hasPath = state_->stale = false;
    state_->link = state_->nextLink = 0;
    state_->waitingOnLink = false;
}

// Works in two stages. The area filter is rebuilt only when its version differs from the world's
// cost version, and setting filterVersion to -1 forces that; the crowd parameters are rewritten on
// every call that finds a crowd agent.
void NavMeshAgent::PushParams() {
    auto& world = Nav::NavWorld::Get();
    if (state_->filterVersion != world.costsVersion) {
        Nav::AreaFilter filter;
        filter.flags = Nav::FlagsOfMask(areaMask_);
        // A cost set on the agent wins; an area without one takes the world's cost, which is why a
        // change of the world's version has to rebuild the filter.
        for (int i = 0; i < NavMesh::AREA_COUNT; ++i)
            filter.costs[static_cast<size_t>(i)] =
                areaCosts_[static_cast<size_t>(i)].value_or(world.areaCosts[static_cast<size_t>(i)]);
        state_->areaFilter = filter;
        state_->filter = filter.Make();
        state_->filterVersion = world.costsVersion;
        if (auto* surface = Surface())
            state_->filterSlot = surface->FilterSlot(filter);
    }
    auto* surface = Surface();
    dtCrowdAgent* agent = surface ? surface->Agent(*state_) : nullptr;
    if (!agent)
        return;
    // The block replaces the crowd agent's parameters as a whole, so a field that is not set below
    // ends up zero instead of keeping its former value.
    dtCrowdAgentParams p{};
    p.radius = radius_;
    p.height = height_;
    p.maxAcceleration = acceleration_;
    // Stopping is a speed limit of zero, so the path and destination survive and the agent can go
    // on later.
    p.maxSpeed = isStopped_ ? 0.0f : speed_;
    // Both ranges grow with the agent: radius 0.5 looks 6 units around for neighbours and
    // optimizes the path up to 15 units ahead.
    p.collisionQueryRange = radius_ * 12.0f;
    p.pathOptimizationRange = radius_ * 30.0f;
    p.updateFlags = DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OPTIMIZE_VIS | DT_CROWD_OPTIMIZE_TOPO;
    // Quality 0 leaves both avoidance and separation off. Qualities 1 to 4 become Detour's
    // zero-based types 0 to 3, and larger values are held at 3.
    auto quality = static_cast<int>(avoidance_);
    if (quality > 0) {
        p.updateFlags |= DT_CROWD_OBSTACLE_AVOIDANCE | DT_CROWD_SEPARATION;
        p.obstacleAvoidanceType = static_cast<unsigned char>(std::clamp(quality, 1, 4) - 1);
    }
    // The less important an agent, the harder it keeps clear of the others.
    p.separationWeight = 0.5f + 2.0f * static_cast<float>(std::clamp(priority_, 0, 99)) / 99.0f;
    p.queryFilterType = state_->filterSlot;
    p.userData = this;
    agent->params = p;
}

// Without a destination the agent's own position is returned, so the result can't tell whether one
// is set.
Vector3 NavMeshAgent::get_destination() const {
    return state_->destination.value_or(get_nextPosition());
}

// True means only that the request was recorded. Whether the target can be reached shows in
// get_pathStatus once get_pathPending turns false.
bool NavMeshAgent::SetDestination(const Vector3& target) {
    if (!Surface())
        return false;
    Request(target);
    return true;
}

Vector3 NavMeshAgent::get_velocity() const {
    auto* surface = Surface();
    const dtCrowdAgent* agent = surface ? surface->Agent(*state_) : nullptr;
    return agent ? V(agent->vel) : Vector3::get_zero();
}

// Sets the steering result along with the actual velocity, so the crowd agent does not hold two
// that disagree until its next update.
void NavMeshAgent::set_velocity(const Vector3& value) {
    auto* surface = Surface();
    if (dtCrowdAgent* agent = surface ? surface->Agent(*state_) : nullptr) {
        dtVcopy(agent->vel, &value.x);
        dtVcopy(agent->nvel, &value.x);
    }
}

// Three sources in order: the crowd agent's position, the transform's when the agent is on no
// surface, and otherwise the last recorded one, as when it waits at a link without a crowd slot.
Vector3 NavMeshAgent::get_nextPosition() const {
    auto* surface = Surface();
    const dtCrowdAgent* agent = surface ? surface->Agent(*state_) : nullptr;
    if (agent)
        return V(agent->npos);
    if (!state_->surfaceId && GetOwner())
        return get_transform()->get_position();
    return state_->position;
}

// The corridor slides along the mesh towards the value, so the agent can end up short of it at a
// wall. The transform is not written here; FinishStep does that.
void NavMeshAgent::set_nextPosition(const Vector3& value) {
    auto* surface = Surface();
    dtCrowdAgent* agent = surface ? surface->Agent(*state_) : nullptr;
    if (!agent)
        return;
    if (agent->corridor.movePosition(&value.x, &surface->Query(), &state_->filter))
        dtVcopy(agent->npos, agent->corridor.getPos());
    state_->position = V(agent->npos);
}

// The crowd keeps its corners in walking order, so the first three floats of cornerVerts are the
// next point to steer for.
Vector3 NavMeshAgent::get_steeringTarget() const {
    auto* surface = Surface();
    const dtCrowdAgent* agent = surface ? surface->Agent(*state_) : nullptr;
    if (!agent || agent->ncorners == 0 || !state_->hasPath)
        return get_nextPosition();
    return V(agent->cornerVerts);
}

Vector3 NavMeshAgent::get_desiredVelocity() const {
    auto* surface = Surface();
    const dtCrowdAgent* agent = surface ? surface->Agent(*state_) : nullptr;
    return agent && state_->hasPath && !state_->arrived ? V(agent->nvel) : Vector3::get_zero();
}

// Infinity stands for "not known": a search is still pending, or the end lies beyond the corners
// that were fetched. Zero is returned when there is no path at all, so check get_hasPath before
// taking it for arrival.
float NavMeshAgent::get_remainingDistance() const {
    if (state_->pending)
        return std::numeric_limits<float>::infinity();
    auto* surface = Surface();
    dtCrowdAgent* agent = surface ? surface->Agent(*state_) : nullptr;
    if (!agent || !state_->hasPath)
        return 0;
    // FinishStep resets the crowd's target on arrival while hasPath stays true; from then on the
    // straight distance to the path's end is used.
    if (agent->targetState != DT_CROWDAGENT_TARGET_VALID)
        return Vector3::Distance(V(agent->npos), state_->pathEnd);
    float verts[MAX_CORNERS * 3];
    unsigned char flags[MAX_CORNERS];
    dtPolyRef refs[MAX_CORNERS];
    int n = agent->corridor.findCorners(verts, flags, refs, MAX_CORNERS, &surface->Query(), &state_->filter);
    if (n == 0)
        return Vector3::Distance(V(agent->npos), state_->pathEnd);
    // The last corner lacks the end flag when the path has more than MAX_CORNERS corners or is cut
    // at an off-mesh link, so a sum would come out too short.
    if (!(flags[n - 1] & DT_STRAIGHTPATH_END))
        return std::numeric_limits<float>::infinity();
    // From (0,0,0) over corners (3,0,0) and (3,0,4) the total is 3 + 4 = 7.
    float total = 0;
    Vector3 from = V(agent->npos);
    for (int i = 0; i < n; ++i) {
        Vector3 corner = V(&verts[i * 3]);
        total += Vector3::Distance(from, corner);
        from = corner;
    }
    return total;
}

// True while crossing or waiting to cross; a link that is merely next on the path, held in
// nextLink, does not count.
bool NavMeshAgent::get_isOnOffMeshLink() const {
    return state_->waitingOnLink || state_->link != 0;
}

bool NavMeshAgent::get_hasPath() const {
    return state_->hasPath;
}

bool NavMeshAgent::get_pathPending() const {
    return state_->pending;
}

bool NavMeshAgent::get_isPathStale() const {
    return state_->stale;
}

// With a destination but no path, as during a first search, this reports PathInvalid whatever
// status is stored.
NavMeshPathStatus NavMeshAgent::get_pathStatus() const {
    return state_->hasPath || !state_->destination ? state_->status : NavMeshPathStatus::PathInvalid;
}

Vector3 NavMeshAgent::get_pathEndPosition() const {
    return state_->hasPath ? state_->pathEnd : get_nextPosition();
}

void NavMeshAgent::set_isStopped(bool value) {
    isStopped_ = value;
    PushParams();
}

// Returns a copy that does not follow the agent's later progress, or an empty path if there is
// none. It carries the surface id and the polygons because SetPath needs both to take the path up
// again.
std::shared_ptr<NavMeshPath> NavMeshAgent::get_path() const {
    auto path = std::make_shared<NavMeshPath>();
    auto* surface = Surface();
    const dtCrowdAgent* agent = surface ? surface->Agent(*state_) : nullptr;
    if (!agent || !state_->hasPath)
        return path;
    const dtPathCorridor& corridor = agent->corridor;
    std::vector<uint32_t> polys(corridor.getPath(), corridor.getPath() + corridor.getPathCount());
    path->Assign(Nav::Corners(*surface, V(agent->npos), state_->pathEnd, polys), state_->status,
                 surface->Id(), std::vector<uint64_t>(polys.begin(), polys.end()));
    return path;
}

std::shared_ptr<Object> NavMeshAgent::get_navMeshOwner() const {
    auto* surface = Surface();
    return surface ? surface->Owner() : nullptr;
}

// Re-placing drops the current path, since Leave is part of it. An agent off the mesh needs no
// call here, as PrepareStep will place it with the new type.
void NavMeshAgent::set_agentTypeID(int value) {
    if (agentTypeID_ == value)
        return;
    agentTypeID_ = value;
    if (state_->surfaceId && GetOwner())
        Place(RequireTransform().get_position());
}

// The mask is part of the filter, which PushParams skips while the version matches, so the version
// has to be invalidated first.
void NavMeshAgent::set_areaMask(int value) {
    areaMask_ = value;
    state_->filterVersion = -1;
    PushParams();
}

void NavMeshAgent::set_speed(float value) {
    speed_ = value;
    PushParams();
}

void NavMeshAgent::set_acceleration(float value) {
    acceleration_ = value;
    PushParams();
}

// Without this, PrepareStep would take wherever the transform went in the meantime for an outside
// move and pull the agent there.
void NavMeshAgent::set_updatePosition(bool value) {
    updatePosition_ = value;
    // Switched back on, the transform is where the simulation left it from the next step on.
    if (value && GetOwner())
        state_->lastWritten = RequireTransform().get_position();
}

void NavMeshAgent::set_radius(float value) {
    radius_ = value;
    PushParams();
}

void NavMeshAgent::set_height(float value) {
    height_ = value;
    PushParams();
}

void NavMeshAgent::set_obstacleAvoidanceType(ObstacleAvoidanceType value) {
    avoidance_ = value;
    PushParams();
}

// Clamped only when pushed: priority 0 gives a separation weight of 0.5 and 99 gives 2.5, while
// priority_ keeps the raw value.
void NavMeshAgent::set_avoidancePriority(int value) {
    priority_ = value;
    PushParams();
}

bool NavMeshAgent::get_isOnNavMesh() const {
    return Surface() != nullptr;
}

// Acts on the link being crossed, or else on the next one. The flags are set on the surface's
// mesh, so this affects every agent there: a polygon with no flags passes no Detour filter, and
// activating restores the flag that belongs to its area.
void NavMeshAgent::ActivateCurrentOffMeshLink(bool activated) {
    auto* surface = Surface();
    dtPolyRef ref = state_->link ? state_->link : state_->nextLink;
    if (!surface || !ref)
        return;
    unsigned char area = 0;
    if (dtStatusSucceed(surface->Mesh().getPolyArea(ref, &area)))
        surface->Mesh().setPolyFlags(ref, activated ? Nav::FlagOfArea(area) : 0);
}

// Ends a crossing by leaving the crowd and joining it again at the far end, which replaces
// whatever the crowd still held about the link with a new crowd agent.
void NavMeshAgent::CompleteOffMeshLink() {
    auto* surface = Surface();
    if (!surface || !get_isOnOffMeshLink())
        return;
    surface->RemoveMember(*state_);
    state_->waitingOnLink = false;
    state_->link = 0;
    float nearest[3];
    dtPolyRef ref = surface->Nearest(state_->linkEnd, surface->QueryExtents(), state_->filter, nearest);
    // With no polygon near the link's end the agent leaves the mesh altogether, and PrepareStep
    // later tries to place it from its transform.
    if (!ref) {
        Leave();
        return;
    }
    surface->AddMember(*state_, nearest, dtCrowdAgentParams{});
    PushParams();
    state_->position = V(nearest);
    // The new crowd agent has no corridor to the goal, so the way on from here is planned afresh.
    if (state_->destination && state_->hasPath)
        Request(*state_->destination);
}

// On failure the transform and destination are untouched, but Place has already taken the agent
// off its surface. On success the old destination is dropped, so the agent stays where it was put.
bool NavMeshAgent::Warp(const Vector3& newPosition) {
    Transform& transform = RequireTransform();
    if (!Place(newPosition))
        return false;
    state_->destination.reset();
    // The mesh point found may differ from the position asked for. With a base offset of 1 and
    // mesh at height 0, the transform ends at height 1.
    Vector3 placed = state_->position + Vector3(0, baseOffset_, 0);
    transform.set_position(placed);
    state_->lastWritten = placed;
    return true;
}

// Shifts the agent along the mesh without giving up its path; walls can shorten the offset. Noting
// the written position keeps PrepareStep from treating this as an outside move and planning again.
void NavMeshAgent::Move(const Vector3& offset) {
    Transform& transform = RequireTransform();
    auto* surface = Surface();
    dtCrowdAgent* agent = surface ? surface->Agent(*state_) : nullptr;
    if (!agent)
        return;
    Vector3 target = V(agent->npos) + offset;
    if (agent->corridor.movePosition(&target.x, &surface->Query(), &state_->filter))
        dtVcopy(agent->npos, agent->corridor.getPos());
    state_->position = V(agent->npos);
    if (updatePosition_) {
        Vector3 placed = state_->position + Vector3(0, baseOffset_, 0);
        transform.set_position(placed);
        state_->lastWritten = placed;
    }
}

void NavMeshAgent::ResetPath() {
    if (auto* surface = Surface()) {
        // An agent can be on a surface without a crowd slot; a negative index means there is no
        // move target to reset.
        if (state_->crowdIndex >= 0)
            surface->Crowd()->resetMoveTarget(state_->crowdIndex);
        auto& owner = PlannerOwner(surface->Id());
        if (owner == this)
            owner = nullptr;
    }
    state_->pending = state_->searching = false;
    state_->hasPath = state_->stale = false;
    state_->destination.reset();
    state_->status = NavMeshPathStatus::PathInvalid;
}

// Takes up a ready path without a search. It must come from the agent's present surface and
// contain the polygon the agent stands on; the checks come before ResetPath, so a refused path
// leaves the current one running.
bool NavMeshAgent::SetPath(const NavMeshPath* path) {
    Runtime::CheckNotNull(path);
    auto* surface = Surface();
    dtCrowdAgent* agent = surface ? surface->Agent(*state_) : nullptr;
    if (!agent || path->Surface() != surface->Id() || path->Polygons().empty() || path->get_corners().empty())
        return false;
    // The corridor starts at the polygon the agent stands on.
    const auto& polys = path->Polygons();
    // Polygons already behind the agent are cut off: for 7, 9, 12 and an agent on 9, the corridor
    // becomes 9, 12.
    auto here = std::find(polys.begin(), polys.end(), agent->corridor.getFirstPoly());
    if (here == polys.end())
        return false;
    // Must come before the destination is set, because it clears it and also ends a search that
    // would later overwrite this path.
    ResetPath();
    std::vector<uint32_t> corridor(here, polys.end());
    state_->destination = path->get_corners().back();
    FollowCorridor(corridor, path->get_corners().back(),
                   path->get_status() == NavMeshPathStatus::PathPartial);
    return true;
}

// Starts from the corridor's first polygon, which is the one the agent is on, so no
// nearest-polygon lookup is needed. Off the mesh, the hit is still filled in, with Missed.
bool NavMeshAgent::FindClosestEdge(NavMeshHit& hit) {
    auto* surface = Surface();
    const dtCrowdAgent* agent = surface ? surface->Agent(*state_) : nullptr;
    if (!agent) {
        hit = Nav::Missed();
        return false;
    }
    return Nav::ClosestEdgeFrom(*surface, agent->corridor.getFirstPoly(), V(agent->npos), state_->filter,
                                hit);
}

bool NavMeshAgent::Raycast(const Vector3& targetPosition, NavMeshHit& hit) {
    auto* surface = Surface();
    const dtCrowdAgent* agent = surface ? surface->Agent(*state_) : nullptr;
    if (!agent) {
        hit = Nav::Missed();
        return false;
    }
    return Nav::RaycastFrom(*surface, agent->corridor.getFirstPoly(), V(agent->npos), targetPosition,
                            state_->filter, hit);
}

// Plans for the caller only; the agent's own path and destination stay as they are. Off the mesh
// the given path is overwritten with an invalid one, so old contents don't linger.
bool NavMeshAgent::CalculatePath(const Vector3& targetPosition, NavMeshPath* path) {
    Runtime::CheckNotNull(path);
    auto* surface = Surface();
    const dtCrowdAgent* agent = surface ? surface->Agent(*state_) : nullptr;
    if (!agent) {
        path->Assign({}, NavMeshPathStatus::PathInvalid, 0, {});
        return false;
    }
    return Nav::FindPath(*surface, agent->corridor.getFirstPoly(), V(agent->npos), targetPosition,
                         state_->filter, *path);
}

// Walks ahead along the path and returns true at the first point where it enters an area outside
// areaMask. It returns false on reaching maxDistance or the path's end, with the hit holding the
// point reached.
bool NavMeshAgent::SamplePathPosition(int areaMask, float maxDistance, NavMeshHit& hit) {
    auto* surface = Surface();
    const dtCrowdAgent* agent = surface ? surface->Agent(*state_) : nullptr;
    if (!agent || !state_->hasPath) {
        hit = Nav::Missed();
        return false;
    }
    const dtPathCorridor& corridor = agent->corridor;
    std::vector<float> points(Nav::MAX_PATH_POLYS * 3);
    std::vector<dtPolyRef> refs(Nav::MAX_PATH_POLYS);
    int count = 0;
    // All crossings are asked for, so there is a point at each polygon border and not just at the
    // turns; a change of area on a straight stretch would otherwise go unseen.
    surface->Query().findStraightPath(agent->npos, &state_->pathEnd.x, corridor.getPath(),
                                      corridor.getPathCount(), points.data(), nullptr, refs.data(), &count,
                                      Nav::MAX_PATH_POLYS, DT_STRAIGHTPATH_ALL_CROSSINGS);
    float travelled = 0;
    for (int i = 0; i < count; ++i) {
        Vector3 here = V(&points[static_cast<size_t>(i) * 3]);
        int mask = Nav::AreaMaskOf(*surface, refs[static_cast<size_t>(i)]);
        hit.position = here;
        hit.normal = Vector3::get_up();
        hit.distance = travelled;
        hit.mask = mask;
        // The last point only ends the path and starts no stretch, so its area is not tested.
        if (i + 1 < count && refs[static_cast<size_t>(i)] && (mask & areaMask) == 0) {
            hit.hit = true;
            return true;
        }
        if (i + 1 == count)
            break;
        Vector3 next = V(&points[static_cast<size_t>(i + 1) * 3]);
        float step = Vector3::Distance(here, next);
        // With 4 travelled, a step of 3 and a limit of 5, the point lies a third of the way along
        // the step. The check for a zero step avoids dividing by zero when two points coincide.
        if (travelled + step >= maxDistance) {
            hit.position = Vector3::Lerp(here, next, step > 0 ? (maxDistance - travelled) / step : 0);
            hit.distance = maxDistance;
            hit.hit = false;
            return false;
        }
        travelled += step;
    }
    hit.hit = false;
    return false;
}

// From here on the agent's own cost hides the world's for this area, even if the world's changes
// later.
void NavMeshAgent::SetAreaCost(int areaIndex, float areaCost) {
    areaCosts_[static_cast<size_t>(CheckArea(areaIndex))] = areaCost;
    state_->filterVersion = -1;
    PushParams();
}

float NavMeshAgent::GetAreaCost(int areaIndex) const {
    auto index = static_cast<size_t>(CheckArea(areaIndex));
    return areaCosts_[index].value_or(Nav::NavWorld::Get().areaCosts[index]);
}

} // namespace Engine
