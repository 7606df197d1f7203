/*
 * Publishes the engine's 3D physics settings and world queries to Lua as one script module. Bind
 * opens the module, passes it by reference through five helpers that each add a group of entries,
 * then ends it. The lambdas mostly reshape a call: they unwrap collider pointers, put arguments in
 * the engine's order, split or build a Ray, and supply defaults through the Opt parameter types.
 * Arrays of hits go back through CC::Values and arrays of colliders through CC::Objects, while the
 * NonAlloc queries work on an array the script passes in.
 */
#include "Corlib/Lua/Vovu/Bindings/Classes/Core/G_Physics.h"

#include "Corlib/Lua/Vovu/Binder.h"
#include "Corlib/Lua/Vovu/Bindings/Classes/Core/CoreContainers.h"

#include "Engine/Math/Bounds.h"
#include "Engine/Math/Quaternion.h"
#include "Engine/Math/Ray.h"
#include "Engine/Math/Vector3.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Physics/Physics.h"
#include "Engine/Physics/RaycastHit.h"
#include "Runtime/Array.h"

#include <memory>

namespace Core {

namespace {

using Binder::Opt;
using Engine::Collider;
using Engine::Physics;
using Engine::Quaternion;
using Engine::Ray;
using Engine::RaycastHit;
using Engine::Vector3;
using ColliderPtr = std::shared_ptr<Collider>;
using Runtime::ArrayPtr;
using HitOut = Binder::Out<RaycastHit>;
using CC = CoreContainers;

// The optional arguments, with the engine's own defaults: casts and checks leave out the layers that
// ignore raycasts, overlaps take every layer.
constexpr Quaternion Identity = Quaternion::get_identity();
// The default for the last argument of the two ignore calls: IgnoreCollision(a, b) passes true,
// and a script has to pass false explicitly to undo it.
constexpr bool Ignore = true;
using MaxDistance = Opt<float, Physics::Infinity>;
using RaycastLayers = Opt<int32_t, Physics::DefaultRaycastLayers>;
using AllLayers = Opt<int32_t, Physics::AllLayers>;
using Orientation = Opt<Quaternion, Identity>;

// Adds the constants and the world-wide settings. The three layer constants have a getter alone;
// every property after them also has a setter. The setters are static on Physics, so a script's
// write holds for everything that uses the setting, not just for that script.
void Settings(Binder::StaticModule& m) {
    using namespace Binder;
    // These are bit masks, not layer numbers. 4 has only bit 2 set, -5 is its complement (every
    // bit but bit 2) and -1 has all 32 bits set. The Opt defaults use the engine's own constants
    // instead, so the two must agree if passing DefaultRaycastLayers is to mean the same as
    // leaving the mask out.
    m.Property("IgnoreRaycastLayer", [] { return int32_t{4}; })
        .Property("DefaultRaycastLayers", [] { return int32_t{-5}; })
        .Property("AllLayers", [] { return int32_t{-1}; })
        .Property("gravity", Fn<&Physics::get_gravity>{}, Fn<&Physics::set_gravity>{})
        .Property("defaultContactOffset", Fn<&Physics::get_defaultContactOffset>{},
                  Fn<&Physics::set_defaultContactOffset>{})
        .Property("sleepThreshold", Fn<&Physics::get_sleepThreshold>{}, Fn<&Physics::set_sleepThreshold>{})
        .Property("queriesHitTriggers", Fn<&Physics::get_queriesHitTriggers>{},
                  Fn<&Physics::set_queriesHitTriggers>{})
        .Property("queriesHitBackfaces", Fn<&Physics::get_queriesHitBackfaces>{},
                  Fn<&Physics::set_queriesHitBackfaces>{})
        .Property("bounceThreshold", Fn<&Physics::get_bounceThreshold>{}, Fn<&Physics::set_bounceThreshold>{})
        .Property("defaultMaxDepenetrationVelocity", Fn<&Physics::get_defaultMaxDepenetrationVelocity>{},
                  Fn<&Physics::set_defaultMaxDepenetrationVelocity>{})
        .Property("defaultSolverIterations", Fn<&Physics::get_defaultSolverIterations>{},
                  Fn<&Physics::set_defaultSolverIterations>{})
        .Property("defaultSolverVelocityIterations", Fn<&Physics::get_defaultSolverVelocityIterations>{},
                  Fn<&Physics::set_defaultSolverVelocityIterations>{})
        .Property("defaultMaxAngularSpeed", Fn<&Physics::get_defaultMaxAngularSpeed>{},
                  Fn<&Physics::set_defaultMaxAngularSpeed>{})
        .Property("improvedPatchFriction", Fn<&Physics::get_improvedPatchFriction>{},
                  Fn<&Physics::set_improvedPatchFriction>{})
        .Property("invokeCollisionCallbacks", Fn<&Physics::get_invokeCollisionCallbacks>{},
                  Fn<&Physics::set_invokeCollisionCallbacks>{})
        .Property("autoSyncTransforms", Fn<&Physics::get_autoSyncTransforms>{},
                  Fn<&Physics::set_autoSyncTransforms>{})
        .Property("reuseCollisionCallbacks", Fn<&Physics::get_reuseCollisionCallbacks>{},
                  Fn<&Physics::set_reuseCollisionCallbacks>{})
        .Property("interCollisionDistance", Fn<&Physics::get_interCollisionDistance>{},
                  Fn<&Physics::set_interCollisionDistance>{})
        .Property("interCollisionStiffness", Fn<&Physics::get_interCollisionStiffness>{},
                  Fn<&Physics::set_interCollisionStiffness>{})
        .Property("interCollisionSettingsToggle", Fn<&Physics::get_interCollisionSettingsToggle>{},
                  Fn<&Physics::set_interCollisionSettingsToggle>{})
        .Property("clothGravity", Fn<&Physics::get_clothGravity>{}, Fn<&Physics::set_clothGravity>{});
}

// Collisions, rays and lines, and the single-hit casts. Where a Ray row and a Vector3 row share counts,
// the row listed first is tried first at each count.
void Rays(Binder::StaticModule& m) {
    m.Function("IgnoreCollision",
               [](ColliderPtr a, ColliderPtr b, Opt<bool, Ignore> ignore) {
                   // The by-value ColliderPtr parameters hold a share of each collider until the
                   // lambda returns, so the raw pointers stay valid during the call. An empty one
                   // reaches the engine as null.
                   Physics::IgnoreCollision(a.get(), b.get(), ignore);
               })
        .Function("IgnoreLayerCollision",
                  [](int32_t a, int32_t b, Opt<bool, Ignore> ignore) {
                      Physics::IgnoreLayerCollision(a, b, ignore);
                  })
        .Function("GetIgnoreLayerCollision",
                  [](int32_t a, int32_t b) { return Physics::GetIgnoreLayerCollision(a, b); })
        .Function("GetIgnoreCollision",
                  [](ColliderPtr a, ColliderPtr b) { return Physics::GetIgnoreCollision(a.get(), b.get()); })
        .Function(
            "Raycast",
            [](Vector3 origin, Vector3 direction, MaxDistance maxDistance, RaycastLayers layerMask) {
                // This form accepts two to four arguments and the Ray form one to three, so they
                // meet at two and three. Raycast(ray, 50) has two, so it is tried as two vectors
                // before it falls to the Ray row.
                return Physics::Raycast(origin, direction, maxDistance, layerMask);
            },
            [](Ray ray, MaxDistance maxDistance, RaycastLayers layerMask) {
                return Physics::Raycast(ray, maxDistance, layerMask);
            })
        .Function("Linecast",
                  [](Vector3 start, Vector3 end, RaycastLayers layerMask) {
                      // There is no distance argument, as the end point already bounds the line.
                      // The mask is therefore third, not fourth as in the vector form of Raycast.
                      return Physics::Linecast(start, end, layerMask);
                  })
        .Function("CapsuleCast",
                  [](Vector3 p1, Vector3 p2, float radius, Vector3 direction, MaxDistance maxDistance,
                     RaycastLayers layerMask) {
                      // The engine writes its hit into this local, which is dropped on return, so
                      // a script learns only the returned answer.
                      RaycastHit hit;
                      return Physics::CapsuleCast(p1, p2, radius, direction, hit, maxDistance, layerMask);
                  })
        // The position forms give the hit too, met or not; the ray forms the answer alone.
        .Function(
            "SphereCast",
            [](Vector3 origin, float radius, Vector3 direction, MaxDistance maxDistance,
               RaycastLayers layerMask, HitOut& hitInfo) {
                // hitInfo comes last in the script's signature but ahead of the distance in the
                // engine's, so the order changes here. The engine writes straight into the Out's
                // Value.
                return Physics::SphereCast(origin, radius, direction, hitInfo.Value, maxDistance, layerMask);
            },
            [](Ray ray, float radius, MaxDistance maxDistance, RaycastLayers layerMask) {
                // The ray is taken apart below to use the same engine call as the position form.
                // Leaving the Out aside, this form takes two to four arguments and that one three
                // to five, so at three and four the position form is tried first.
                RaycastHit hit;
                return Physics::SphereCast(ray.get_origin(), radius, ray.get_direction(), hit, maxDistance,
                                           layerMask);
            })
        .Function("BoxCast", [](Vector3 center, Vector3 halfExtents, Vector3 direction,
                                Orientation orientation, MaxDistance maxDistance, RaycastLayers layerMask) {
            RaycastHit hit;
            // The script's orientation sits ahead of the distance, so a distance limit is the
            // fifth argument. When the orientation is left out, the identity rotation leaves the
            // box unturned.
            return Physics::BoxCast(center, halfExtents, direction, hit, orientation, maxDistance, layerMask);
        });
}

// Adds the ray queries that can give more than one hit, each with a vector form and a Ray form.
// The vector forms build a Ray, so both forms of a name end in the same engine call and find the
// same hits for the same origin and direction.
void RaycastArrays(Binder::StaticModule& m) {
    m.Function(
         "RaycastAll",
         [](Vector3 origin, Vector3 direction, MaxDistance maxDistance, RaycastLayers layerMask) {
             return CC::Values(Physics::RaycastAll(Ray(origin, direction), maxDistance, layerMask));
         },
         [](Ray ray, MaxDistance maxDistance, RaycastLayers layerMask) {
             return CC::Values(Physics::RaycastAll(ray, maxDistance, layerMask));
         })
        .Function(
            "RaycastNonAlloc",
            [](Ray ray, ArrayPtr results, MaxDistance maxDistance, RaycastLayers layerMask) {
                // Here the Ray row is listed first, the reverse of RaycastAll. It takes two to
                // four arguments and the vector row three to five, so a call with three or four is
                // matched against the Ray row first.
                return Physics::RaycastNonAlloc(ray, results, maxDistance, layerMask);
            },
            [](Vector3 origin, Vector3 direction, ArrayPtr results, MaxDistance maxDistance,
               RaycastLayers layerMask) {
                return Physics::RaycastNonAlloc(Ray(origin, direction), results, maxDistance, layerMask);
            });
}

// Adds the capsule and sphere casts that return their hits in an array. BoxCastAll and the
// NonAlloc shape casts are registered in Overlaps.
void CastArrays(Binder::StaticModule& m) {
    m.Function("CapsuleCastAll",
               [](Vector3 p1, Vector3 p2, float radius, Vector3 direction, MaxDistance maxDistance,
                  RaycastLayers layerMask) {
                   return CC::Values(
                       Physics::CapsuleCastAll(p1, p2, radius, direction, maxDistance, layerMask));
               })
        .Function(
            "SphereCastAll",
            [](Vector3 origin, float radius, Vector3 direction, MaxDistance maxDistance,
               RaycastLayers layerMask) {
                // SphereCastAll(origin, 0.5, direction) has three arguments, a count the ray form
                // accepts too as ray, radius and distance. This row is listed first, so it is
                // tried first.
                return CC::Values(Physics::SphereCastAll(origin, radius, direction, maxDistance, layerMask));
            },
            [](Ray ray, float radius, MaxDistance maxDistance, RaycastLayers layerMask) {
                return CC::Values(Physics::SphereCastAll(ray.get_origin(), radius, ray.get_direction(),
                                                         maxDistance, layerMask));
            });
}

// Adds the overlap and check queries, the shape casts not registered elsewhere, and the calls that
// step, sync or rebuild the world. Apart from SphereCastNonAlloc, each name here has a single
// form.
void Overlaps(Binder::StaticModule& m) {
    m.Function("OverlapCapsule",
               [](Vector3 p0, Vector3 p1, float radius, AllLayers layerMask) {
                   return CC::Objects(Physics::OverlapCapsule(p0, p1, radius, layerMask));
               })
        .Function("OverlapSphere",
                  [](Vector3 position, float radius, AllLayers layerMask) {
                      return CC::Objects(Physics::OverlapSphere(position, radius, layerMask));
                  })
        .Function("Simulate", [](float step) { Physics::Simulate(step); })
        .Function("SyncTransforms", [] { Physics::SyncTransforms(); })
        .Function("ComputePenetration",
                  [](ColliderPtr a, Vector3 positionA, Quaternion rotationA, ColliderPtr b, Vector3 positionB,
                     Quaternion rotationB, Binder::Out<Vector3>& direction, Binder::Out<float>& distance) {
                      // Each collider goes with the position and rotation given beside it; nothing
                      // here reads its own transform. The engine fills both Outs through Value, so
                      // the script gets a direction and a distance as well as the return value.
                      return Physics::ComputePenetration(a.get(), positionA, rotationA, b.get(), positionB,
                                                         rotationB, direction.Value, distance.Value);
                  })
        .Function("ClosestPoint",
                  [](Vector3 point, ColliderPtr collider, Vector3 position, Quaternion rotation) {
                      return Physics::ClosestPoint(point, collider.get(), position, rotation);
                  })
        .Function("OverlapSphereNonAlloc",
                  [](Vector3 position, float radius, ArrayPtr results, AllLayers layerMask) {
                      // The array stands ahead of the mask so that the mask can stay optional at
                      // the end. The mask is third in OverlapSphere and fourth here.
                      return Physics::OverlapSphereNonAlloc(position, radius, results, layerMask);
                  })
        .Function("CheckSphere",
                  [](Vector3 position, float radius, RaycastLayers layerMask) {
                      // With the mask left out, this can disagree with OverlapSphere: a collider
                      // on layer 2 is inside that query's default of -1 but outside the -5 used
                      // here. Pass the same mask to both when their answers have to match.
                      return Physics::CheckSphere(position, radius, layerMask);
                  })
        .Function("CapsuleCastNonAlloc",
                  [](Vector3 p1, Vector3 p2, float radius, Vector3 direction, ArrayPtr results,
                     MaxDistance maxDistance, RaycastLayers layerMask) {
                      return Physics::CapsuleCastNonAlloc(p1, p2, radius, direction, results, maxDistance,
                                                          layerMask);
                  })
        .Function(
            "SphereCastNonAlloc",
            [](Vector3 origin, float radius, Vector3 direction, ArrayPtr results, MaxDistance maxDistance,
               RaycastLayers layerMask) {
                // Takes four to six arguments and the ray form three to five, so both can be tried
                // at four and five, this row first.
                return Physics::SphereCastNonAlloc(origin, radius, direction, results, maxDistance,
                                                   layerMask);
            },
            [](Ray ray, float radius, ArrayPtr results, MaxDistance maxDistance, RaycastLayers layerMask) {
                return Physics::SphereCastNonAlloc(ray.get_origin(), radius, ray.get_direction(), results,
                                                   maxDistance, layerMask);
            })
        .Function("CheckCapsule",
                  [](Vector3 start, Vector3 end, float radius, RaycastLayers layerMask) {
                      return Physics::CheckCapsule(start, end, radius, layerMask);
                  })
        .Function("CheckBox",
                  [](Vector3 center, Vector3 halfExtents, Orientation orientation, RaycastLayers layerMask) {
                      return Physics::CheckBox(center, halfExtents, orientation, layerMask);
                  })
        .Function("OverlapBox",
                  [](Vector3 center, Vector3 halfExtents, Orientation orientation, AllLayers layerMask) {
                      return CC::Objects(Physics::OverlapBox(center, halfExtents, orientation, layerMask));
                  })
        .Function("OverlapBoxNonAlloc",
                  [](Vector3 center, Vector3 halfExtents, ArrayPtr results, Orientation orientation,
                     AllLayers mask) {
                      // The array moves the orientation from third place in OverlapBox to fourth
                      // here, so a script changing from one to the other has to insert the array
                      // before the rotation, not append it.
                      return Physics::OverlapBoxNonAlloc(center, halfExtents, results, orientation, mask);
                  })
        .Function("BoxCastNonAlloc",
                  [](Vector3 center, Vector3 halfExtents, Vector3 direction, ArrayPtr results,
                     Orientation orientation, MaxDistance maxDistance, RaycastLayers layerMask) {
                      return Physics::BoxCastNonAlloc(center, halfExtents, direction, results, orientation,
                                                      maxDistance, layerMask);
                  })
        .Function("BoxCastAll",
                  [](Vector3 center, Vector3 halfExtents, Vector3 direction, Orientation orientation,
                     MaxDistance maxDistance, RaycastLayers layerMask) {
                      // The arguments stand in the same places as BoxCast's, so a script can go
                      // from the single answer to the array of hits by changing the name alone.
                      return CC::Values(Physics::BoxCastAll(center, halfExtents, direction, orientation,
                                                            maxDistance, layerMask));
                  })
        .Function("OverlapCapsuleNonAlloc",
                  [](Vector3 p0, Vector3 p1, float radius, ArrayPtr results, AllLayers layerMask) {
                      return Physics::OverlapCapsuleNonAlloc(p0, p1, radius, results, layerMask);
                  })
        .Function("RebuildBroadphaseRegions",
                  [](Engine::Bounds worldBounds, int32_t subdivisions) {
                      // Neither argument has a default, and the script gets nothing back.
                      Physics::RebuildBroadphaseRegions(worldBounds, subdivisions);
                  })
        .Function("BakeMesh", [](int32_t meshID, bool convex) { Physics::BakeMesh(meshID, convex); });
}

} // namespace

// Sends one module object through all five groups. The helpers take it by reference, so their
// entries land in the same module, and End comes after the last of them; a new helper has to be
// called before it.
void G_Physics::Bind() {
    Binder::StaticModule module(NAME);
    Settings(module);
    Rays(module);
    RaycastArrays(module);
    CastArrays(module);
    Overlaps(module);
    module.End();
}

} // namespace Core
