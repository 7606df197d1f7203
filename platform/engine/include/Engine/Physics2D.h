#pragma once

#include "Engine/RaycastHit2D.h"
#include "Engine/Vector2.h"

#include <limits>
#include <memory>
#include <vector>

namespace Engine {

class Collider2D;
class GameObject;

// Queries of the 2D physics world (Box2D) and its trigger contacts. After each fixed step's FixedUpdate
// the world brings its colliders in line with their transforms and tells the script components of both
// objects of every trigger pair that began (OnTriggerEnter2D), lasted (OnTriggerStay2D) or ended
// (OnTriggerExit2D). A pair counts when either collider is a trigger and the layer matrix lets the two
// layers meet.
class Physics2D {
public:
    static constexpr int IgnoreRaycastLayer = 1 << 2;
    static constexpr int DefaultRaycastLayers = ~IgnoreRaycastLayer;
    static constexpr int AllLayers = -1;
    static constexpr float Infinity = std::numeric_limits<float>::max();

    static bool get_queriesHitTriggers();
    static void set_queriesHitTriggers(bool value);
    // Whether a ray starting inside a collider reports it (at distance 0).
    static bool get_queriesStartInColliders();
    static void set_queriesStartInColliders(bool value);

    // The collider with the lowest z under the point, within the depth range.
    static std::shared_ptr<Collider2D> OverlapPoint(const Vector2& point,
                                                    int layerMask = DefaultRaycastLayers,
                                                    float minDepth = -Infinity, float maxDepth = Infinity);
    // Every collider under the point, lowest z first.
    static std::vector<std::shared_ptr<Collider2D>> OverlapPointAll(const Vector2& point,
                                                                    int layerMask = DefaultRaycastLayers,
                                                                    float minDepth = -Infinity,
                                                                    float maxDepth = Infinity);
    // The nearest hit; a zero direction asks what lies at the origin.
    static RaycastHit2D Raycast(const Vector2& origin, const Vector2& direction, float distance = Infinity,
                                int layerMask = DefaultRaycastLayers, float minDepth = -Infinity,
                                float maxDepth = Infinity);
    // Every collider the ray meets, nearest first.
    static std::vector<RaycastHit2D> RaycastAll(const Vector2& origin, const Vector2& direction,
                                                float distance = Infinity,
                                                int layerMask = DefaultRaycastLayers,
                                                float minDepth = -Infinity, float maxDepth = Infinity);

    // The layer matrix, symmetric; layers outside 0..31 raise an argument failure.
    static void IgnoreLayerCollision(int layer1, int layer2, bool ignore = true);
    static bool GetIgnoreLayerCollision(int layer1, int layer2);
    static int GetLayerCollisionMask(int layer);
    static void SetLayerCollisionMask(int layer, int mask);

    // Brings the colliders in line with their transforms and delivers the trigger contacts now, as a
    // fixed step does.
    static void Simulate();

    enum class TriggerPhase { Enter, Stay, Exit };
    // Delivers one trigger message to the script components of `target` as the world would, for runners
    // that script contacts without geometry.
    static void SendTrigger(TriggerPhase phase, const std::shared_ptr<GameObject>& target,
                            const std::shared_ptr<Collider2D>& other);

    // Settings and the layer matrix back to their defaults.
    static void ResetSettings();
};

} // namespace Engine
