#pragma once

#include "Engine/Math/Vector3.h"
#include "Runtime/Type.h"

namespace Engine {

// What a navigation query found: a point on the mesh, the normal there (of the edge for edge queries),
// how far it is from where the query started, the area bit of the polygon it lies on, and whether
// anything was found.
struct NavMeshHit {
    Vector3 position;
    Vector3 normal;
    float distance = 0;
    int mask = 0;
    bool hit = false;

    const Vector3& get_position() const { return position; }
    void set_position(const Vector3& value) { position = value; }
    const Vector3& get_normal() const { return normal; }
    void set_normal(const Vector3& value) { normal = value; }
    float get_distance() const { return distance; }
    void set_distance(float value) { distance = value; }
    int get_mask() const { return mask; }
    void set_mask(int value) { mask = value; }
    bool get_hit() const { return hit; }
    void set_hit(bool value) { hit = value; }
};

} // namespace Engine

ORRIN_DECLARE_TYPE(Engine::NavMeshHit);
