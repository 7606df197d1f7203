#pragma once

#include "Engine/Math/Quaternion.h"
#include "Engine/Math/Vector3.h"
#include "Engine/Physics/QueryTriggerInteraction.h"
#include "Engine/Physics/RaycastHit.h"

#include <memory>
#include <vector>

namespace Engine {

class Collider;

// The collision world behind Physics: one Bullet collision object per enabled collider, kept in step with
// the collider's transform, layer and shape before queries.
class PhysicsWorld {
public:
    static PhysicsWorld& Get();

    void Add(Collider& collider);
    void Remove(Collider& collider);
    // Brings every collider whose transform, layer or shape changed up to date.
    void Sync();
    // Only the colliders whose own properties changed since (MarkChanged).
    void SyncChanged();
    void MarkChanged(const Collider& collider);

    struct Query {
        Vector3 origin;
        Vector3 direction; // unit length
        float maxDistance;
        int layerMask;
        bool hitTriggers;
        // Only this collider, whatever its layer, when set.
        const Collider* only = nullptr;
    };
    // The nearest hit per collider, nearest first; at most one when `nearestOnly`.
    std::vector<RaycastHit> Raycast(const Query& query, bool nearestOnly);
    bool Bounds(const Collider& collider, Vector3& min, Vector3& max);

    // A shape that queries sweep or test against the world: a sphere around `a`, a capsule from `a` to
    // `b`, or a box of `halfExtents` around `a` turned by `orientation`.
    struct Volume {
        enum class Kind { Sphere, Capsule, Box } kind = Kind::Sphere;
        Vector3 a, b;
        float radius = 0;
        Vector3 halfExtents;
        Quaternion orientation;
    };
    struct Filter {
        int layerMask;
        bool hitTriggers;
    };
    // The volume moved along `direction` (unit length): the nearest hit per collider, nearest first, at
    // most one when `nearestOnly`. Colliders the volume overlaps where it starts are not reported.
    std::vector<RaycastHit> Sweep(const Volume& volume, const Vector3& direction, float maxDistance,
                                  const Filter& filter, bool nearestOnly);
    // The colliders the volume touches or overlaps, by instance id.
    std::vector<std::shared_ptr<Collider>> Overlap(const Volume& volume, const Filter& filter);
    // The point on the collider, placed at `position` and `rotation`, nearest to `point`; `point` itself
    // when it lies inside. False when the collider has no convex shape in the world.
    bool ClosestPoint(const Collider& collider, const Vector3& point, const Vector3& position,
                      const Quaternion& rotation, Vector3& result);
    // How far and along which direction the first collider, placed as given, must move to stop
    // overlapping the second; false when they do not overlap.
    bool ComputePenetration(const Collider& colliderA, const Vector3& positionA, const Quaternion& rotationA,
                            const Collider& colliderB, const Vector3& positionB, const Quaternion& rotationB,
                            Vector3& direction, float& distance);
    std::shared_ptr<Collider> FindCollider(int instanceId) const;

    ~PhysicsWorld();

private:
    PhysicsWorld();
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

} // namespace Engine
