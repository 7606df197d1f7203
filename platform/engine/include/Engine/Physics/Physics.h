#pragma once

#include "Engine/Math/Bounds.h"
#include "Engine/Math/Quaternion.h"
#include "Engine/Math/Ray.h"
#include "Engine/Math/Vector3.h"
#include "Engine/Physics/QueryTriggerInteraction.h"
#include "Engine/Physics/RaycastHit.h"
#include "Runtime/Array.h"

#include <limits>
#include <memory>
#include <span>
#include <vector>

namespace Engine {

class Collider;

// Queries of the 3D physics world (a collision world on Bullet; nothing here moves bodies). A ray or a
// swept shape that starts inside a collider does not report that collider. Masks select colliders by
// their object's layer. The NonAlloc forms write into the caller's array (an array of RaycastHit or of
// Collider; null raises) from its first element and return how many they wrote, the nearest first when
// more are found than fit.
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

    // Settings of the simulation. The world here moves no bodies, so they are kept for scripts and
    // readers, with the engine's defaults.
    static float get_defaultContactOffset();
    static void set_defaultContactOffset(float value);
    static float get_sleepThreshold();
    static void set_sleepThreshold(float value);
    static float get_bounceThreshold();
    static void set_bounceThreshold(float value);
    static float get_defaultMaxDepenetrationVelocity();
    static void set_defaultMaxDepenetrationVelocity(float value);
    static int get_defaultSolverIterations();
    static void set_defaultSolverIterations(int value);
    static int get_defaultSolverVelocityIterations();
    static void set_defaultSolverVelocityIterations(int value);
    static float get_defaultMaxAngularSpeed();
    static void set_defaultMaxAngularSpeed(float value);
    static bool get_improvedPatchFriction();
    static void set_improvedPatchFriction(bool value);
    static bool get_invokeCollisionCallbacks();
    static void set_invokeCollisionCallbacks(bool value);
    static bool get_reuseCollisionCallbacks();
    static void set_reuseCollisionCallbacks(bool value);
    static float get_interCollisionDistance();
    static void set_interCollisionDistance(float value);
    static float get_interCollisionStiffness();
    static void set_interCollisionStiffness(float value);
    static bool get_interCollisionSettingsToggle();
    static void set_interCollisionSettingsToggle(bool value);
    static const Vector3& get_clothGravity();
    static void set_clothGravity(const Vector3& gravity);

    // Which colliders and layers the simulation lets collide; queries do not look at them. Layers
    // outside 0..31 and null colliders raise.
    static void IgnoreCollision(const Collider* collider1, const Collider* collider2, bool ignore = true);
    static bool GetIgnoreCollision(const Collider* collider1, const Collider* collider2);
    static void IgnoreLayerCollision(int layer1, int layer2, bool ignore = true);
    static bool GetIgnoreLayerCollision(int layer1, int layer2);

    // A manual step: with no bodies to move, the colliders take up their transforms.
    static void Simulate(float step);
    // Kept for the broadphase of the engine that divides the world into regions; the world here is one
    // tree, so the regions change no query. Subdivisions outside 1..16 raise.
    static void RebuildBroadphaseRegions(const Bounds& worldBounds, int subdivisions);
    // Shapes are built from their mesh when a collider first needs them; a mesh that no longer exists,
    // or an id that names no mesh, is ignored.
    static void BakeMesh(int meshID, bool convex);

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
    static int RaycastNonAlloc(const Ray& ray, const Runtime::ArrayPtr& results, float maxDistance = Infinity,
                               int layerMask = DefaultRaycastLayers,
                               QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    static bool Linecast(const Vector3& start, const Vector3& end, RaycastHit& hitInfo,
                         int layerMask = DefaultRaycastLayers,
                         QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    static bool Linecast(const Vector3& start, const Vector3& end, int layerMask = DefaultRaycastLayers,
                         QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);

    // Shapes swept along a direction: the nearest hit, every hit (nearest per collider, nearest first)
    // or the hits written into the caller's array. A capsule runs from the centre of one cap to the
    // centre of the other.
    static bool SphereCast(const Vector3& origin, float radius, const Vector3& direction, RaycastHit& hitInfo,
                           float maxDistance = Infinity, int layerMask = DefaultRaycastLayers,
                           QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    static std::vector<RaycastHit>
    SphereCastAll(const Vector3& origin, float radius, const Vector3& direction, float maxDistance = Infinity,
                  int layerMask = DefaultRaycastLayers,
                  QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    static int SphereCastNonAlloc(const Vector3& origin, float radius, const Vector3& direction,
                                  const Runtime::ArrayPtr& results, float maxDistance = Infinity,
                                  int layerMask = DefaultRaycastLayers,
                                  QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    static bool CapsuleCast(const Vector3& point1, const Vector3& point2, float radius,
                            const Vector3& direction, RaycastHit& hitInfo, float maxDistance = Infinity,
                            int layerMask = DefaultRaycastLayers,
                            QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    static std::vector<RaycastHit>
    CapsuleCastAll(const Vector3& point1, const Vector3& point2, float radius, const Vector3& direction,
                   float maxDistance = Infinity, int layerMask = DefaultRaycastLayers,
                   QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    static int CapsuleCastNonAlloc(const Vector3& point1, const Vector3& point2, float radius,
                                   const Vector3& direction, const Runtime::ArrayPtr& results,
                                   float maxDistance = Infinity, int layerMask = DefaultRaycastLayers,
                                   QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    static bool BoxCast(const Vector3& center, const Vector3& halfExtents, const Vector3& direction,
                        RaycastHit& hitInfo, const Quaternion& orientation = Quaternion::get_identity(),
                        float maxDistance = Infinity, int layerMask = DefaultRaycastLayers,
                        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    static std::vector<RaycastHit>
    BoxCastAll(const Vector3& center, const Vector3& halfExtents, const Vector3& direction,
               const Quaternion& orientation = Quaternion::get_identity(), float maxDistance = Infinity,
               int layerMask = DefaultRaycastLayers,
               QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    static int BoxCastNonAlloc(const Vector3& center, const Vector3& halfExtents, const Vector3& direction,
                               const Runtime::ArrayPtr& results,
                               const Quaternion& orientation = Quaternion::get_identity(),
                               float maxDistance = Infinity, int layerMask = DefaultRaycastLayers,
                               QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);

    // The colliders a shape touches or overlaps, by instance id; Check* asks whether there is any.
    static std::vector<std::shared_ptr<Collider>>
    OverlapSphere(const Vector3& position, float radius, int layerMask = AllLayers,
                  QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    static int OverlapSphereNonAlloc(const Vector3& position, float radius, const Runtime::ArrayPtr& results,
                                     int layerMask = AllLayers,
                                     QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    static bool CheckSphere(const Vector3& position, float radius, int layerMask = DefaultRaycastLayers,
                            QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    static std::vector<std::shared_ptr<Collider>>
    OverlapCapsule(const Vector3& point0, const Vector3& point1, float radius, int layerMask = AllLayers,
                   QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    static int OverlapCapsuleNonAlloc(const Vector3& point0, const Vector3& point1, float radius,
                                      const Runtime::ArrayPtr& results, int layerMask = AllLayers,
                                      QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    static bool CheckCapsule(const Vector3& start, const Vector3& end, float radius,
                             int layerMask = DefaultRaycastLayers,
                             QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    static std::vector<std::shared_ptr<Collider>>
    OverlapBox(const Vector3& center, const Vector3& halfExtents,
               const Quaternion& orientation = Quaternion::get_identity(), int layerMask = AllLayers,
               QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    static int OverlapBoxNonAlloc(const Vector3& center, const Vector3& halfExtents,
                                  const Runtime::ArrayPtr& results,
                                  const Quaternion& orientation = Quaternion::get_identity(),
                                  int mask = AllLayers,
                                  QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    static bool CheckBox(const Vector3& center, const Vector3& halfExtents,
                         const Quaternion& orientation = Quaternion::get_identity(),
                         int layerMask = DefaultRaycastLayers,
                         QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);

    // The point on the collider, placed at `position` and `rotation` with its own scale, nearest to
    // `point`; `point` itself when it lies inside, or when the collider has no convex shape in the world
    // (a triangle mesh, a collider off the scene). A null collider raises.
    static Vector3 ClosestPoint(const Vector3& point, const Collider* collider, const Vector3& position,
                                const Quaternion& rotation);
    // The direction and distance that separate two colliders placed as given (at least one of them
    // convex); false, a zero direction and 0 when they do not overlap or either is outside the physics
    // world. Null colliders raise.
    static bool ComputePenetration(const Collider* colliderA, const Vector3& positionA,
                                   const Quaternion& rotationA, const Collider* colliderB,
                                   const Vector3& positionB, const Quaternion& rotationB, Vector3& direction,
                                   float& distance);

    // Settings back to their defaults.
    static void ResetSettings();
};

} // namespace Engine
