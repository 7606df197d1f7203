#pragma once

#include "Engine/Math/Vector2.h"
#include "Engine/Math/Vector3.h"
#include "Engine/Physics2D/RaycastHit2D.h"

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

namespace Engine {

class Collider2D;

// The Box2D world behind Physics2D. Every collider is a sensor on a body of its own, so Box2D only finds
// overlaps; which overlaps are trigger contacts is decided here.
class Physics2DWorld {
public:
    static Physics2DWorld& Get();

    void Add(Collider2D& collider);
    void Remove(Collider2D& collider);
    void Sync();
    // One fixed step's trigger pass: sync, find the overlapping pairs, deliver enter, stay and exit.
    void Step();

    struct Filter {
        int layerMask;
        float minDepth, maxDepth;
        bool hitTriggers;
    };
    std::vector<std::shared_ptr<Collider2D>> OverlapPoint(const Vector2& point, const Filter& filter);
    std::vector<RaycastHit2D> Raycast(const Vector2& origin, const Vector2& direction, float distance,
                                      const Filter& filter, bool startInColliders);
    // A shape that queries test or sweep: a circle of `radius` around `center`, or a box of `size`
    // around `center` turned by `angle` degrees.
    struct Shape {
        enum class Kind { Circle, Box } kind = Kind::Circle;
        Vector2 center;
        float radius = 0;
        Vector2 size;
        float angle = 0;
    };
    // The colliders the shape overlaps, lowest z first.
    std::vector<std::shared_ptr<Collider2D>> Overlap(const Shape& shape, const Filter& filter);
    // The shape moved along `direction`: the nearest hit per collider, nearest first. Colliders it
    // overlaps where it starts are hits at distance 0 when `startInColliders`, else not reported.
    std::vector<RaycastHit2D> Cast(const Shape& shape, const Vector2& direction, float distance,
                                   const Filter& filter, bool startInColliders);
    // A 3D ray through the colliders, each lying in the plane of its depth (its object's z): a hit
    // where the ray crosses that plane inside the collider, nearest first; distances are along the ray.
    std::vector<RaycastHit2D> RayIntersection(const Vector3& origin, const Vector3& direction, float distance,
                                              int layerMask);
    bool Bounds(const Collider2D& collider, Vector2& min, Vector2& max);
    bool TestPoint(const Collider2D& collider, const Vector2& point);

    const std::array<uint32_t, 32>& LayerMatrix() const;
    // Replaces the layer matrix; pairs it now lets meet are found again at the next step.
    void SetLayerMatrix(const std::array<uint32_t, 32>& matrix);

    ~Physics2DWorld();

private:
    Physics2DWorld();
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

} // namespace Engine
