#pragma once

#include "Engine/Math/Vector3.h"
#include "Engine/Navigation/NavigationEnums.h"
#include "Runtime/Object.h"

#include <cstdint>
#include <vector>

namespace Engine {

// A path over the navigation mesh: its corners from start to end and how far it reaches. It also keeps
// the polygons it crosses, so an agent given the path follows it without searching again.
class NavMeshPath : public Runtime::Object {
    ORRIN_OBJECT_TYPE(NavMeshPath)

public:
    NavMeshPath() = default;

    const std::vector<Vector3>& get_corners() const { return corners_; }
    NavMeshPathStatus get_status() const { return status_; }
    // Forgets the corners and the polygons; the path is then invalid.
    void ClearCorners();

    // Filled by the navigation queries.
    void Assign(std::vector<Vector3> corners, NavMeshPathStatus status, int surface,
                std::vector<uint64_t> polygons);
    int Surface() const noexcept { return surface_; }
    const std::vector<uint64_t>& Polygons() const noexcept { return polygons_; }

private:
    std::vector<Vector3> corners_;
    NavMeshPathStatus status_ = NavMeshPathStatus::PathInvalid;
    int surface_ = 0;
    std::vector<uint64_t> polygons_;
};

} // namespace Engine
