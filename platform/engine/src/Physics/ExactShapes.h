#pragma once

#include "Engine/Math/Vector3.h"

namespace Engine {

// Exact answers for the round shapes and boxes, where Bullet's iterative solvers only come near: the
// penetration of two solids, and rays and sweeps of any solid against spheres and capsules.
//
// A solid is a core (a point, a segment or a box) grown by a radius: a sphere is a point with a radius, a
// capsule a segment with one, a box a box with none.
class ExactShapes {
public:
    struct Solid {
        enum class Core { Point, Segment, Box } core = Core::Point;
        // The point, the segment's ends, or the box's centre (in a).
        Vector3 a, b;
        // The box's unit axes and half sizes along them.
        Vector3 axes[3];
        Vector3 half;
        float radius = 0;
    };

    struct Hit {
        float distance = 0;
        Vector3 point;
        Vector3 normal;
    };

    // How far and along which unit direction `a` must move to stop overlapping `b`; false when they only
    // touch or lie apart.
    static bool Penetration(const Solid& a, const Solid& b, Vector3& direction, float& distance);

    // The first point where the ray from `origin` along the unit `direction` enters `target`, a sphere or a
    // capsule, within `maxDistance`; none for a ray that starts inside.
    static bool Ray(const Solid& target, const Vector3& origin, const Vector3& direction, float maxDistance,
                    Hit& hit);

    // The first contact of `probe` moved along the unit `direction` with `target`, a sphere or a capsule,
    // within `maxDistance`: how far it moved, and the point and normal on the target. None when they
    // overlap where the probe starts.
    static bool Sweep(const Solid& probe, const Vector3& direction, float maxDistance, const Solid& target,
                      Hit& hit);

    // Whether Ray and Sweep answer for this solid.
    static bool IsRound(const Solid& solid) { return solid.core != Solid::Core::Box; }
};

} // namespace Engine
