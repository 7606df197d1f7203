#pragma once

#include "Engine/Math/Vector3.h"
#include "Engine/Navigation/NavMeshHit.h"
#include "Engine/Navigation/NavigationEnums.h"
#include "Engine/Scene/Behaviour.h"

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace Engine {

class NavMeshPath;

namespace Nav {
class NavSurface;
class NavWorld;
struct AgentState;
} // namespace Nav

// Moves its scene object over the navigation mesh of its agent type, steered by the surface's crowd
// each frame after Update. Paths are searched within the frame's iteration budget; until found the
// path is pending. An agent made on its own (no scene object) is never on the mesh: members that need
// its transform raise.
class NavMeshAgent : public Behaviour {
    ORRIN_OBJECT_TYPE(NavMeshAgent)

public:
    NavMeshAgent();
    NavMeshAgent(const NavMeshAgent& other);
    ~NavMeshAgent() override;

    Vector3 get_destination() const;
    void set_destination(const Vector3& target) { SetDestination(target); }
    bool SetDestination(const Vector3& target);
    float get_stoppingDistance() const { return stoppingDistance_; }
    void set_stoppingDistance(float value) { stoppingDistance_ = value; }
    Vector3 get_velocity() const;
    void set_velocity(const Vector3& value);
    // Where the simulation has the agent; the transform follows it when updatePosition is on.
    Vector3 get_nextPosition() const;
    void set_nextPosition(const Vector3& value);
    Vector3 get_steeringTarget() const;
    Vector3 get_desiredVelocity() const;
    // Along the path to its end; infinity while it is not known.
    float get_remainingDistance() const;
    float get_baseOffset() const { return baseOffset_; }
    void set_baseOffset(float value) { baseOffset_ = value; }
    bool get_isOnOffMeshLink() const;
    bool get_autoTraverseOffMeshLink() const { return autoTraverseOffMeshLink_; }
    void set_autoTraverseOffMeshLink(bool value) { autoTraverseOffMeshLink_ = value; }
    bool get_autoBraking() const { return autoBraking_; }
    void set_autoBraking(bool value) { autoBraking_ = value; }
    bool get_autoRepath() const { return autoRepath_; }
    void set_autoRepath(bool value) { autoRepath_ = value; }
    bool get_hasPath() const;
    bool get_pathPending() const;
    bool get_isPathStale() const;
    NavMeshPathStatus get_pathStatus() const;
    Vector3 get_pathEndPosition() const;
    bool get_isStopped() const { return isStopped_; }
    void set_isStopped(bool value);
    std::shared_ptr<NavMeshPath> get_path() const;
    void set_path(const std::shared_ptr<NavMeshPath>& path) { SetPath(path.get()); }
    // The object that owns the navigation data under the agent; null off the mesh.
    std::shared_ptr<Object> get_navMeshOwner() const;
    int get_agentTypeID() const { return agentTypeID_; }
    void set_agentTypeID(int value);
    int get_areaMask() const { return areaMask_; }
    void set_areaMask(int value);
    float get_speed() const { return speed_; }
    void set_speed(float value);
    float get_angularSpeed() const { return angularSpeed_; }
    void set_angularSpeed(float value) { angularSpeed_ = value; }
    float get_acceleration() const { return acceleration_; }
    void set_acceleration(float value);
    bool get_updatePosition() const { return updatePosition_; }
    void set_updatePosition(bool value);
    bool get_updateRotation() const { return updateRotation_; }
    void set_updateRotation(bool value) { updateRotation_ = value; }
    bool get_updateUpAxis() const { return updateUpAxis_; }
    void set_updateUpAxis(bool value) { updateUpAxis_ = value; }
    float get_radius() const { return radius_; }
    void set_radius(float value);
    float get_height() const { return height_; }
    void set_height(float value);
    ObstacleAvoidanceType get_obstacleAvoidanceType() const { return avoidance_; }
    void set_obstacleAvoidanceType(ObstacleAvoidanceType value);
    // 0 is the most important; an agent gives way to those more important than itself.
    int get_avoidancePriority() const { return priority_; }
    void set_avoidancePriority(int value);
    bool get_isOnNavMesh() const;

    void ActivateCurrentOffMeshLink(bool activated);
    void CompleteOffMeshLink();
    bool Warp(const Vector3& newPosition);
    void Move(const Vector3& offset);
    void ResetPath();
    bool SetPath(const NavMeshPath* path);
    bool FindClosestEdge(NavMeshHit& hit);
    bool Raycast(const Vector3& targetPosition, NavMeshHit& hit);
    bool CalculatePath(const Vector3& targetPosition, NavMeshPath* path);
    bool SamplePathPosition(int areaMask, float maxDistance, NavMeshHit& hit);
    void SetAreaCost(int areaIndex, float areaCost);
    float GetAreaCost(int areaIndex) const;

protected:
    void OnComponentEnable() override;
    void OnComponentDisable() override;

private:
    friend class Nav::NavWorld;
    // The frame step, in order: keep the crowd in line with the agent; search its path within the
    // budget; after the crowd has moved, links, arrival and the transform.
    void PrepareStep();
    void PlanStep(int& budget);
    void FinishStep(float deltaTime);
    void KeepPaceToTheEnd(float deltaTime);

    Transform& RequireTransform() const;
    Nav::NavSurface* Surface() const;
    bool Place(const Vector3& position);
    void Leave();
    void PushParams();
    void Request(const Vector3& target);
    void FollowCorridor(const std::vector<uint32_t>& polygons, const Vector3& end, bool partial);

    float stoppingDistance_ = 0;
    float baseOffset_ = 0;
    bool autoTraverseOffMeshLink_ = true;
    bool autoBraking_ = true;
    bool autoRepath_ = true;
    bool isStopped_ = false;
    int agentTypeID_ = 0;
    int areaMask_ = -1;
    float speed_ = 3.5f;
    float angularSpeed_ = 120.0f;
    float acceleration_ = 8.0f;
    bool updatePosition_ = true;
    bool updateRotation_ = true;
    bool updateUpAxis_ = true;
    float radius_ = 0.5f;
    float height_ = 2.0f;
    ObstacleAvoidanceType avoidance_ = ObstacleAvoidanceType::HighQualityObstacleAvoidance;
    int priority_ = 50;
    std::array<std::optional<float>, 32> areaCosts_;
    std::unique_ptr<Nav::AgentState> state_;
};

} // namespace Engine
