#pragma once

#include "Engine/Math/Ray.h"
#include "Engine/Math/Vector2.h"
#include "Engine/Physics2D/RaycastHit2D.h"
#include "Runtime/Array.h"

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

    // Settings of the simulation. The world here only finds overlaps and moves no bodies, so they are
    // kept for scripts and readers, with the engine's defaults; queries take up transforms whatever
    // autoSyncTransforms says.
    static int get_velocityIterations();
    static void set_velocityIterations(int value);
    static int get_positionIterations();
    static void set_positionIterations(int value);
    static const Vector2& get_gravity();
    static void set_gravity(const Vector2& value);
    static bool get_callbacksOnDisable();
    static void set_callbacksOnDisable(bool value);
    static bool get_reuseCollisionCallbacks();
    static void set_reuseCollisionCallbacks(bool value);
    static bool get_autoSyncTransforms();
    static void set_autoSyncTransforms(bool value);
    static float get_velocityThreshold();
    static void set_velocityThreshold(float value);
    static float get_maxLinearCorrection();
    static void set_maxLinearCorrection(float value);
    static float get_maxAngularCorrection();
    static void set_maxAngularCorrection(float value);
    static float get_maxTranslationSpeed();
    static void set_maxTranslationSpeed(float value);
    static float get_maxRotationSpeed();
    static void set_maxRotationSpeed(float value);
    static float get_defaultContactOffset();
    static void set_defaultContactOffset(float value);
    static float get_baumgarteScale();
    static void set_baumgarteScale(float value);
    static float get_baumgarteTOIScale();
    static void set_baumgarteTOIScale(float value);
    static float get_timeToSleep();
    static void set_timeToSleep(float value);
    static float get_linearSleepTolerance();
    static void set_linearSleepTolerance(float value);
    static float get_angularSleepTolerance();
    static void set_angularSleepTolerance(float value);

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

    // The NonAlloc forms write into the caller's array (of RaycastHit2D or of Collider2D; null raises)
    // from its first element and return how many they wrote, the nearest or lowest first when more are
    // found than fit.
    static int OverlapPointNonAlloc(const Vector2& point, const Runtime::ArrayPtr& results,
                                    int layerMask = DefaultRaycastLayers, float minDepth = -Infinity,
                                    float maxDepth = Infinity);
    static int RaycastNonAlloc(const Vector2& origin, const Vector2& direction,
                               const Runtime::ArrayPtr& results, float distance = Infinity,
                               int layerMask = DefaultRaycastLayers, float minDepth = -Infinity,
                               float maxDepth = Infinity);
    // Every collider on the segment, nearest first.
    static std::vector<RaycastHit2D> LinecastAll(const Vector2& start, const Vector2& end,
                                                 int layerMask = DefaultRaycastLayers,
                                                 float minDepth = -Infinity, float maxDepth = Infinity);
    static int LinecastNonAlloc(const Vector2& start, const Vector2& end, const Runtime::ArrayPtr& results,
                                int layerMask = DefaultRaycastLayers, float minDepth = -Infinity,
                                float maxDepth = Infinity);
    // A circle or a box (`angle` in degrees) swept along the direction: every collider it meets, nearest
    // first; those it overlaps where it starts at distance 0 when queriesStartInColliders is on.
    static std::vector<RaycastHit2D> CircleCastAll(const Vector2& origin, float radius,
                                                   const Vector2& direction, float distance = Infinity,
                                                   int layerMask = DefaultRaycastLayers,
                                                   float minDepth = -Infinity, float maxDepth = Infinity);
    static int CircleCastNonAlloc(const Vector2& origin, float radius, const Vector2& direction,
                                  const Runtime::ArrayPtr& results, float distance = Infinity,
                                  int layerMask = DefaultRaycastLayers, float minDepth = -Infinity,
                                  float maxDepth = Infinity);
    static std::vector<RaycastHit2D> BoxCastAll(const Vector2& origin, const Vector2& size, float angle,
                                                const Vector2& direction, float distance = Infinity,
                                                int layerMask = DefaultRaycastLayers,
                                                float minDepth = -Infinity, float maxDepth = Infinity);
    static int BoxCastNonAlloc(const Vector2& origin, const Vector2& size, float angle,
                               const Vector2& direction, const Runtime::ArrayPtr& results,
                               float distance = Infinity, int layerMask = DefaultRaycastLayers,
                               float minDepth = -Infinity, float maxDepth = Infinity);
    // A 3D ray through the colliders, each in the plane of its object's z; nearest along the ray first.
    static std::vector<RaycastHit2D> GetRayIntersectionAll(const Ray& ray, float distance = Infinity,
                                                           int layerMask = DefaultRaycastLayers);
    static int GetRayIntersectionNonAlloc(const Ray& ray, const Runtime::ArrayPtr& results,
                                          float distance = Infinity, int layerMask = DefaultRaycastLayers);
    // The colliders a circle, a box (`angle` in degrees) or the box between two corners overlaps,
    // lowest z first.
    static std::vector<std::shared_ptr<Collider2D>> OverlapCircleAll(const Vector2& point, float radius,
                                                                     int layerMask = DefaultRaycastLayers,
                                                                     float minDepth = -Infinity,
                                                                     float maxDepth = Infinity);
    static int OverlapCircleNonAlloc(const Vector2& point, float radius, const Runtime::ArrayPtr& results,
                                     int layerMask = DefaultRaycastLayers, float minDepth = -Infinity,
                                     float maxDepth = Infinity);
    static std::vector<std::shared_ptr<Collider2D>> OverlapBoxAll(const Vector2& point, const Vector2& size,
                                                                  float angle,
                                                                  int layerMask = DefaultRaycastLayers,
                                                                  float minDepth = -Infinity,
                                                                  float maxDepth = Infinity);
    static int OverlapBoxNonAlloc(const Vector2& point, const Vector2& size, float angle,
                                  const Runtime::ArrayPtr& results, int layerMask = DefaultRaycastLayers,
                                  float minDepth = -Infinity, float maxDepth = Infinity);
    static std::vector<std::shared_ptr<Collider2D>>
    OverlapAreaAll(const Vector2& pointA, const Vector2& pointB, int layerMask = DefaultRaycastLayers,
                   float minDepth = -Infinity, float maxDepth = Infinity);
    static int OverlapAreaNonAlloc(const Vector2& pointA, const Vector2& pointB,
                                   const Runtime::ArrayPtr& results, int layerMask = DefaultRaycastLayers,
                                   float minDepth = -Infinity, float maxDepth = Infinity);

    // The layer matrix, symmetric; layers outside 0..31 raise an argument failure.
    static void IgnoreLayerCollision(int layer1, int layer2, bool ignore = true);
    static bool GetIgnoreLayerCollision(int layer1, int layer2);
    static int GetLayerCollisionMask(int layer);
    static void SetLayerCollisionMask(int layer, int mask);

    // Brings the colliders in line with their transforms and delivers the trigger contacts now, as a
    // fixed step does.
    static void Simulate();
    // A manual step of `step` seconds; with no bodies to move it is the same pass, and says it ran.
    static bool Simulate(float step);
    // Brings the colliders in line with their transforms, delivering nothing.
    static void SyncTransforms();

    enum class TriggerPhase { Enter, Stay, Exit };
    // Delivers one trigger message to the script components of `target` as the world would, for runners
    // that script contacts without geometry.
    static void SendTrigger(TriggerPhase phase, const std::shared_ptr<GameObject>& target,
                            const std::shared_ptr<Collider2D>& other);

    // Settings and the layer matrix back to their defaults.
    static void ResetSettings();
};

} // namespace Engine
