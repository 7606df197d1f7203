#pragma once

#include "Engine/QueryTriggerInteraction.h"
#include "Engine/Ray.h"
#include "Engine/RaycastHit.h"
#include "Engine/Vector3.h"

#include <limits>
#include <span>
#include <vector>

namespace Engine {

// Queries of the 3D physics world (a collision world on Bullet; nothing here moves bodies). A ray that
// starts inside a collider does not report that collider. Masks select colliders by their object's
// layer.
class Physics {
public:
    static constexpr int IgnoreRaycastLayer = 1 << 2;
    static constexpr int DefaultRaycastLayers = ~IgnoreRaycastLayer;
    static constexpr int AllLayers = -1;
    static constexpr float Infinity = std::numeric_limits<float>::max();

    static bool get_queriesHitTriggers();
    static void set_queriesHitTriggers(bool value);
    static bool get_queriesHitBackfaces();
    static void set_queriesHitBackfaces(bool value);
    // With it on, every query first brings the colliders in line with their transforms. Off by default, as
    // in the engine: transforms are taken up at each fixed step and on SyncTransforms, while colliders
    // added, enabled or changed through their own properties are up to date at once.
    static bool get_autoSyncTransforms();
    static void set_autoSyncTransforms(bool value);
    static const Vector3& get_gravity();
    static void set_gravity(const Vector3& gravity);
    static void SyncTransforms();

    static bool Raycast(const Vector3& origin, const Vector3& direction, float maxDistance = Infinity,
                        int layerMask = DefaultRaycastLayers,
                        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    // The nearest hit.
    static bool Raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hitInfo,
                        float maxDistance = Infinity, int layerMask = DefaultRaycastLayers,
                        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    static bool Raycast(const Ray& ray, float maxDistance = Infinity, int layerMask = DefaultRaycastLayers,
                        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    static bool Raycast(const Ray& ray, RaycastHit& hitInfo, float maxDistance = Infinity,
                        int layerMask = DefaultRaycastLayers,
                        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    // The nearest hit of each collider the ray meets, nearest first.
    static std::vector<RaycastHit>
    RaycastAll(const Ray& ray, float maxDistance = Infinity, int layerMask = DefaultRaycastLayers,
               QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    // Writes the nearest min(found, results.size()) hits and returns their number.
    static int RaycastNonAlloc(const Ray& ray, std::span<RaycastHit> results, float maxDistance = Infinity,
                               int layerMask = DefaultRaycastLayers,
                               QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    static bool Linecast(const Vector3& start, const Vector3& end, RaycastHit& hitInfo,
                         int layerMask = DefaultRaycastLayers,
                         QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);

    // Settings back to their defaults.
    static void ResetSettings();
};

} // namespace Engine
