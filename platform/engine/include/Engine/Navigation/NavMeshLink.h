#pragma once

#include "Engine/Math/Vector3.h"
#include "Engine/Scene/Behaviour.h"

namespace Engine {

// An off-mesh link between two points in its object's space, built into the navigation data of the
// surface above it: agents cross it as a jump or a ladder.
class NavMeshLink : public Behaviour {
    ORRIN_OBJECT_TYPE(NavMeshLink)

public:
    NavMeshLink() = default;
    NavMeshLink(const NavMeshLink&) = default;

    const Vector3& get_startPoint() const { return startPoint_; }
    void set_startPoint(const Vector3& value) { startPoint_ = value; }
    const Vector3& get_endPoint() const { return endPoint_; }
    void set_endPoint(const Vector3& value) { endPoint_ = value; }
    float get_width() const { return width_; }
    void set_width(float value) { width_ = value; }
    bool get_bidirectional() const { return bidirectional_; }
    void set_bidirectional(bool value) { bidirectional_ = value; }
    int get_area() const { return area_; }
    void set_area(int value) { area_ = value; }

private:
    Vector3 startPoint_;
    Vector3 endPoint_ = Vector3(0, 0, 2.5f);
    float width_ = 0.5f;
    bool bidirectional_ = true;
    int area_ = 2;
};

} // namespace Engine
