#include "Engine/Navigation/NavMeshObstacle.h"

#include "Engine/Scene/Transform.h"
#include "Navigation/NavWorld.h"

#include <DetourCommon.h>

#include <algorithm>
#include <cmath>

ORRIN_DEFINE_OBJECT_TYPE(Engine::NavMeshObstacle, "NavMeshObstacle", Engine::Behaviour)

namespace Engine {

namespace Nav {

// Where the obstacle carves and where it stands in the crowds for the agents to steer around.
struct ObstacleState {
    struct Carved {
        int surface;
        dtObstacleRef ref;
    };
    struct StandIn {
        int surface;
        std::unique_ptr<CrowdMember> member;
    };
    std::vector<Carved> carved;
    std::vector<StandIn> standIns;
    bool isCarved = false;
    Vector3 carvedAt;
    // Moves within the threshold of the anchor count as standing still.
    Vector3 anchor;
    Vector3 last;
    bool seen = false;
    float stationaryTime = 0;
    bool registered = false;
};

} // namespace Nav

namespace {

// The carved shape reaches a little below the obstacle, so one resting on the ground cuts it.
constexpr float GROUND_MARGIN = 0.1f;

} // namespace

NavMeshObstacle::NavMeshObstacle() : state_(std::make_unique<Nav::ObstacleState>()) {}

NavMeshObstacle::NavMeshObstacle(const NavMeshObstacle& other)
    : Behaviour(other), carvingMoveThreshold_(other.carvingMoveThreshold_),
      carvingTimeToStationary_(other.carvingTimeToStationary_), carving_(other.carving_),
      carveOnlyStationary_(other.carveOnlyStationary_), shape_(other.shape_), center_(other.center_),
      size_(other.size_), velocity_(other.velocity_), state_(std::make_unique<Nav::ObstacleState>()) {}

NavMeshObstacle::~NavMeshObstacle() {
    // Only an obstacle that was ever in the scene touches the navigation, which may be gone at exit.
    if (state_->registered)
        OnComponentDisable();
}

void NavMeshObstacle::OnComponentEnable() {
    state_->seen = false;
    state_->registered = true;
    Nav::NavWorld::Get().AddObstacle(*this);
}

void NavMeshObstacle::OnComponentDisable() {
    Uncarve();
    LeaveCrowds();
    Nav::NavWorld::Get().RemoveObstacle(*this);
    state_->registered = false;
}

void NavMeshObstacle::Uncarve() {
    auto& world = Nav::NavWorld::Get();
    // The mesh opens at once: with its last obstacle gone the frame step may no longer run.
    for (const auto& carved : state_->carved)
        if (auto* surface = world.FindSurface(carved.surface)) {
            surface->RemoveObstacle(carved.ref);
            surface->UpdateCache();
        }
    state_->carved.clear();
    state_->isCarved = false;
}

void NavMeshObstacle::LeaveCrowds() {
    auto& world = Nav::NavWorld::Get();
    for (auto& standIn : state_->standIns)
        if (auto* surface = world.FindSurface(standIn.surface))
            surface->RemoveMember(*standIn.member);
    state_->standIns.clear();
}

void NavMeshObstacle::PrepareStep(float deltaTime) {
    if (!GetOwner())
        return;
    auto& world = Nav::NavWorld::Get();
    const Transform& transform = *get_transform();
    Vector3 position = transform.TransformPoint(center_);
    Vector3 scale = transform.get_lossyScale();
    Vector3 extents(std::fabs(size_.x * scale.x) * 0.5f, std::fabs(size_.y * scale.y) * 0.5f,
                    std::fabs(size_.z * scale.z) * 0.5f);
    float yaw = transform.get_eulerAngles().y * 3.14159265f / 180.0f;

    Nav::ObstacleState& s = *state_;
    Vector3 moved = s.seen && deltaTime > 0 ? (position - s.last) / deltaTime : Vector3::get_zero();
    if (!s.seen || (position - s.anchor).get_magnitude() > carvingMoveThreshold_) {
        s.anchor = position;
        s.stationaryTime = 0;
    } else {
        s.stationaryTime += deltaTime;
    }
    s.seen = true;
    s.last = position;

    bool carve = carving_ && (!carveOnlyStationary_ || s.stationaryTime >= carvingTimeToStationary_);
    if (carve && s.isCarved && (position - s.carvedAt).get_magnitude() > carvingMoveThreshold_)
        Uncarve();
    if (!carve && s.isCarved)
        Uncarve();
    if (carve && !s.isCarved) {
        for (const auto& surface : world.surfaces) {
            dtObstacleRef ref = 0;
            if (shape_ == NavMeshObstacleShape::Box) {
                Vector3 half = extents + Vector3(0, GROUND_MARGIN, 0);
                ref = surface->AddBox(position, half, yaw);
            } else {
                float radius = std::max(extents.x, extents.z);
                Vector3 bottom = position - Vector3(0, extents.y + GROUND_MARGIN, 0);
                ref = surface->AddCylinder(bottom, radius, extents.y * 2.0f + GROUND_MARGIN);
            }
            s.carved.push_back({surface->Id(), ref});
        }
        s.isCarved = true;
        s.carvedAt = position;
    }

    if (s.isCarved) {
        LeaveCrowds();
        return;
    }
    // Not cut out: a stand-in in each crowd that agents see as a neighbour moving at its velocity.
    float radius = shape_ == NavMeshObstacleShape::Box
                       ? std::sqrt(extents.x * extents.x + extents.z * extents.z)
                       : std::max(extents.x, extents.z);
    Vector3 velocity = velocity_.get_sqrMagnitude() > 0 ? velocity_ : moved;
    for (const auto& surface : world.surfaces) {
        auto it = std::find_if(s.standIns.begin(), s.standIns.end(),
                               [&](const auto& standIn) { return standIn.surface == surface->Id(); });
        float nearest[3];
        Vector3 foot = position - Vector3(0, extents.y, 0);
        dtPolyRef ref = surface->Nearest(foot, surface->QueryExtents(), Nav::AreaFilter().Make(), nearest);
        if (it == s.standIns.end()) {
            if (!ref)
                continue;
            dtCrowdAgentParams params{};
            params.radius = radius;
            params.height = extents.y * 2.0f;
            params.collisionQueryRange = radius * 4.0f;
            params.pathOptimizationRange = radius * 4.0f;
            s.standIns.push_back({surface->Id(), std::make_unique<Nav::CrowdMember>()});
            it = std::prev(s.standIns.end());
            surface->AddMember(*it->member, nearest, params);
        }
        if (dtCrowdAgent* agent = surface->Agent(*it->member)) {
            agent->params.radius = radius;
            if (ref) {
                dtVcopy(agent->npos, nearest);
                agent->corridor.reset(ref, nearest);
            }
            dtVcopy(agent->vel, &velocity.x);
        }
    }
}

} // namespace Engine
