#pragma once

#include "Engine/Scene/Behaviour.h"

namespace Engine {

// Changes how the geometry of its object and the objects under it is built into navigation data: left
// out, or given another area. The nearest modifier above a piece of geometry decides.
class NavMeshModifier : public Behaviour {
    ORRIN_OBJECT_TYPE(NavMeshModifier)

public:
    NavMeshModifier() = default;
    NavMeshModifier(const NavMeshModifier&) = default;

    bool get_ignoreFromBuild() const { return ignoreFromBuild_; }
    void set_ignoreFromBuild(bool value) { ignoreFromBuild_ = value; }
    bool get_overrideArea() const { return overrideArea_; }
    void set_overrideArea(bool value) { overrideArea_ = value; }
    int get_area() const { return area_; }
    void set_area(int value) { area_ = value; }

private:
    bool ignoreFromBuild_ = false;
    bool overrideArea_ = false;
    int area_ = 0;
};

} // namespace Engine
