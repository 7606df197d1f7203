#pragma once

#include "Engine/QueryTriggerInteraction.h"
#include "Engine/RaycastHit.h"
#include "Engine/Vector3.h"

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
    std::shared_ptr<Collider> FindCollider(int instanceId) const;

    ~PhysicsWorld();

private:
    PhysicsWorld();
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

} // namespace Engine
