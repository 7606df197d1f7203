#pragma once

#include "Engine/RaycastHit2D.h"
#include "Engine/Vector2.h"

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
