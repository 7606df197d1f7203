#pragma once

#include "Engine/Math/Vector3.h"
#include "Engine/Navigation/NavigationEnums.h"
#include "Engine/Scene/Behaviour.h"

#include <memory>

namespace Engine {

namespace Nav {
class NavWorld;
struct ObstacleState;
} // namespace Nav

// A box or capsule around `center` that agents steer around; with carving on it cuts its shape out of the
// navigation mesh instead, so paths go around it. A carving obstacle that carves only when stationary
// is steered around while it moves and cuts once it has rested for carvingTimeToStationary; it cuts
// again where it is after moving more than carvingMoveThreshold. The capsule's radius and height are
// the box's half width and height.
class NavMeshObstacle : public Behaviour {
    ORRIN_OBJECT_TYPE(NavMeshObstacle)

public:
    NavMeshObstacle();
    NavMeshObstacle(const NavMeshObstacle& other);
    ~NavMeshObstacle() override;

    float get_height() const { return size_.y; }
    void set_height(float value) { size_.y = value; }
    float get_radius() const { return size_.x * 0.5f; }
    void set_radius(float value) { size_.x = size_.z = value * 2.0f; }
    const Vector3& get_velocity() const { return velocity_; }
    void set_velocity(const Vector3& value) { velocity_ = value; }
    bool get_carving() const { return carving_; }
    void set_carving(bool value) { carving_ = value; }
    bool get_carveOnlyStationary() const { return carveOnlyStationary_; }
    void set_carveOnlyStationary(bool value) { carveOnlyStationary_ = value; }
    float get_carvingMoveThreshold() const { return carvingMoveThreshold_; }
    void set_carvingMoveThreshold(float value) { carvingMoveThreshold_ = value; }
    float get_carvingTimeToStationary() const { return carvingTimeToStationary_; }
    void set_carvingTimeToStationary(float value) { carvingTimeToStationary_ = value; }
    NavMeshObstacleShape get_shape() const { return shape_; }
    void set_shape(NavMeshObstacleShape value) { shape_ = value; }
    const Vector3& get_center() const { return center_; }
    void set_center(const Vector3& value) { center_ = value; }
    const Vector3& get_size() const { return size_; }
    void set_size(const Vector3& value) { size_ = value; }

protected:
    void OnComponentEnable() override;
    void OnComponentDisable() override;

private:
    friend class Nav::NavWorld;
    // Before the crowds move: carve or uncarve, and put the avoidance stand-ins where the obstacle is.
    void PrepareStep(float deltaTime);
    void Uncarve();
    void LeaveCrowds();

    float carvingMoveThreshold_ = 0.1f;
    float carvingTimeToStationary_ = 0.5f;
    bool carving_ = false;
    bool carveOnlyStationary_ = true;
    NavMeshObstacleShape shape_ = NavMeshObstacleShape::Box;
    Vector3 center_;
    Vector3 size_ = Vector3::get_one();
    Vector3 velocity_;
    std::unique_ptr<Nav::ObstacleState> state_;
};

} // namespace Engine
