#include "Corlib/Lua/Vovu/Bindings/Classes/Core/G_Physics.h"

#include "Corlib/Lua/Vovu/Binder.h"

#include "Engine/Bounds.h"
#include "Engine/Collider.h"
#include "Engine/Physics.h"
#include "Engine/Quaternion.h"
#include "Engine/Ray.h"
#include "Engine/RaycastHit.h"
#include "Engine/Vector3.h"
#include "Runtime/Array.h"

#include <memory>
#include <utility>
#include <vector>

namespace Core {

namespace {

using Engine::Collider;
using Engine::Physics;
using Engine::Quaternion;
using Engine::Ray;
using Engine::RaycastHit;
using Engine::Vector3;
using ColliderPtr = std::shared_ptr<Collider>;
using Runtime::ArrayPtr;
using HitOut = Binder::Out<RaycastHit>;

// The engine's results as the script's arrays, of the engine's own element types.
ArrayPtr Hits(const std::vector<RaycastHit>& hits) {
    std::vector<Runtime::Value> values;
    values.reserve(hits.size());
    for (const auto& hit : hits)
        values.push_back(Runtime::Value::From(hit));
    return Runtime::Array::FromValues(Runtime::TypeOf<RaycastHit>(), std::move(values));
}

ArrayPtr Colliders(const std::vector<ColliderPtr>& colliders) {
    std::vector<Runtime::Value> values;
    values.reserve(colliders.size());
    for (const auto& collider : colliders)
        values.emplace_back(std::static_pointer_cast<Runtime::Object>(collider));
    return Runtime::Array::FromValues(Collider::StaticType(), std::move(values));
}

void Settings(Binder::StaticModule& m) {
    using namespace Binder;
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

// Collisions, rays and lines, and the single-hit casts.
void Rays(Binder::StaticModule& m) {
    m.Function(
         "IgnoreCollision", [](ColliderPtr a, ColliderPtr b) { Physics::IgnoreCollision(a.get(), b.get()); },
         [](ColliderPtr a, ColliderPtr b, bool ignore) {
             Physics::IgnoreCollision(a.get(), b.get(), ignore);
         })
        .Function(
            "IgnoreLayerCollision", [](int32_t a, int32_t b) { Physics::IgnoreLayerCollision(a, b); },
            [](int32_t a, int32_t b, bool ignore) { Physics::IgnoreLayerCollision(a, b, ignore); })
        .Function("GetIgnoreLayerCollision",
                  [](int32_t a, int32_t b) { return Physics::GetIgnoreLayerCollision(a, b); })
        .Function("GetIgnoreCollision",
                  [](ColliderPtr a, ColliderPtr b) { return Physics::GetIgnoreCollision(a.get(), b.get()); })
        .Function(
            "Raycast", [](Ray ray) { return Physics::Raycast(ray); },
            [](Vector3 origin, Vector3 direction) { return Physics::Raycast(origin, direction); },
            [](Ray ray, float maxDistance) { return Physics::Raycast(ray, maxDistance); },
            [](Vector3 origin, Vector3 direction, float maxDistance) {
                return Physics::Raycast(origin, direction, maxDistance);
            },
            [](Ray ray, float maxDistance, int32_t layerMask) {
                return Physics::Raycast(ray, maxDistance, layerMask);
            },
            [](Vector3 origin, Vector3 direction, float maxDistance, int32_t layerMask) {
                return Physics::Raycast(origin, direction, maxDistance, layerMask);
            })
        .Function(
            "Linecast", [](Vector3 start, Vector3 end) { return Physics::Linecast(start, end); },
            [](Vector3 start, Vector3 end, int32_t layerMask) {
                return Physics::Linecast(start, end, layerMask);
            })
        .Function(
            "CapsuleCast",
            [](Vector3 p1, Vector3 p2, float radius, Vector3 direction) {
                RaycastHit hit;
                return Physics::CapsuleCast(p1, p2, radius, direction, hit);
            },
            [](Vector3 p1, Vector3 p2, float radius, Vector3 direction, float maxDistance) {
                RaycastHit hit;
                return Physics::CapsuleCast(p1, p2, radius, direction, hit, maxDistance);
            },
            [](Vector3 p1, Vector3 p2, float radius, Vector3 direction, float maxDistance,
               int32_t layerMask) {
                RaycastHit hit;
                return Physics::CapsuleCast(p1, p2, radius, direction, hit, maxDistance, layerMask);
            })
        // The ray forms give the answer alone; the position forms also the hit, met or not.
        .Function(
            "SphereCast",
            [](Ray ray, float radius) {
                RaycastHit hit;
                return Physics::SphereCast(ray.get_origin(), radius, ray.get_direction(), hit);
            },
            [](Vector3 origin, float radius, Vector3 direction, HitOut& hitInfo) {
                return Physics::SphereCast(origin, radius, direction, hitInfo.Value);
            },
            [](Ray ray, float radius, float maxDistance) {
                RaycastHit hit;
                return Physics::SphereCast(ray.get_origin(), radius, ray.get_direction(), hit, maxDistance);
            },
            [](Vector3 origin, float radius, Vector3 direction, float maxDistance, HitOut& hitInfo) {
                return Physics::SphereCast(origin, radius, direction, hitInfo.Value, maxDistance);
            },
            [](Ray ray, float radius, float maxDistance, int32_t layerMask) {
                RaycastHit hit;
                return Physics::SphereCast(ray.get_origin(), radius, ray.get_direction(), hit, maxDistance,
                                           layerMask);
            },
            [](Vector3 origin, float radius, Vector3 direction, float maxDistance, int32_t layerMask,
               HitOut& hitInfo) {
                return Physics::SphereCast(origin, radius, direction, hitInfo.Value, maxDistance, layerMask);
            })
        .Function(
            "BoxCast",
            [](Vector3 center, Vector3 halfExtents, Vector3 direction) {
                RaycastHit hit;
                return Physics::BoxCast(center, halfExtents, direction, hit);
            },
            [](Vector3 center, Vector3 halfExtents, Vector3 direction, Quaternion orientation) {
                RaycastHit hit;
                return Physics::BoxCast(center, halfExtents, direction, hit, orientation);
            },
            [](Vector3 center, Vector3 halfExtents, Vector3 direction, Quaternion orientation,
               float maxDistance) {
                RaycastHit hit;
                return Physics::BoxCast(center, halfExtents, direction, hit, orientation, maxDistance);
            },
            [](Vector3 center, Vector3 halfExtents, Vector3 direction, Quaternion orientation,
               float maxDistance, int32_t layerMask) {
                RaycastHit hit;
                return Physics::BoxCast(center, halfExtents, direction, hit, orientation, maxDistance,
                                        layerMask);
            });
}

void RaycastArrays(Binder::StaticModule& m) {
    m.Function(
         "RaycastAll", [](Ray ray) { return Hits(Physics::RaycastAll(ray)); },
         [](Vector3 origin, Vector3 direction) { return Hits(Physics::RaycastAll(Ray(origin, direction))); },
         [](Ray ray, float maxDistance) { return Hits(Physics::RaycastAll(ray, maxDistance)); },
         [](Vector3 origin, Vector3 direction, float maxDistance) {
             return Hits(Physics::RaycastAll(Ray(origin, direction), maxDistance));
         },
         [](Ray ray, float maxDistance, int32_t layerMask) {
             return Hits(Physics::RaycastAll(ray, maxDistance, layerMask));
         },
         [](Vector3 origin, Vector3 direction, float maxDistance, int32_t layerMask) {
             return Hits(Physics::RaycastAll(Ray(origin, direction), maxDistance, layerMask));
         })
        .Function(
            "RaycastNonAlloc",
            [](Ray ray, ArrayPtr results) { return Physics::RaycastNonAlloc(ray, results); },
            [](Ray ray, ArrayPtr results, float maxDistance) {
                return Physics::RaycastNonAlloc(ray, results, maxDistance);
            },
            [](Vector3 origin, Vector3 direction, ArrayPtr results) {
                return Physics::RaycastNonAlloc(Ray(origin, direction), results);
            },
            [](Ray ray, ArrayPtr results, float maxDistance, int32_t layerMask) {
                return Physics::RaycastNonAlloc(ray, results, maxDistance, layerMask);
            },
            [](Vector3 origin, Vector3 direction, ArrayPtr results, float maxDistance) {
                return Physics::RaycastNonAlloc(Ray(origin, direction), results, maxDistance);
            },
            [](Vector3 origin, Vector3 direction, ArrayPtr results, float maxDistance, int32_t layerMask) {
                return Physics::RaycastNonAlloc(Ray(origin, direction), results, maxDistance, layerMask);
            });
}

void CastArrays(Binder::StaticModule& m) {
    m.Function(
         "CapsuleCastAll",
         [](Vector3 p1, Vector3 p2, float radius, Vector3 direction) {
             return Hits(Physics::CapsuleCastAll(p1, p2, radius, direction));
         },
         [](Vector3 p1, Vector3 p2, float radius, Vector3 direction, float maxDistance) {
             return Hits(Physics::CapsuleCastAll(p1, p2, radius, direction, maxDistance));
         },
         [](Vector3 p1, Vector3 p2, float radius, Vector3 direction, float maxDistance, int32_t layerMask) {
             return Hits(Physics::CapsuleCastAll(p1, p2, radius, direction, maxDistance, layerMask));
         })
        .Function(
            "SphereCastAll",
            [](Ray ray, float radius) {
                return Hits(Physics::SphereCastAll(ray.get_origin(), radius, ray.get_direction()));
            },
            [](Vector3 origin, float radius, Vector3 direction) {
                return Hits(Physics::SphereCastAll(origin, radius, direction));
            },
            [](Ray ray, float radius, float maxDistance) {
                return Hits(
                    Physics::SphereCastAll(ray.get_origin(), radius, ray.get_direction(), maxDistance));
            },
            [](Vector3 origin, float radius, Vector3 direction, float maxDistance) {
                return Hits(Physics::SphereCastAll(origin, radius, direction, maxDistance));
            },
            [](Ray ray, float radius, float maxDistance, int32_t layerMask) {
                return Hits(Physics::SphereCastAll(ray.get_origin(), radius, ray.get_direction(), maxDistance,
                                                   layerMask));
            },
            [](Vector3 origin, float radius, Vector3 direction, float maxDistance, int32_t layerMask) {
                return Hits(Physics::SphereCastAll(origin, radius, direction, maxDistance, layerMask));
            });
}

void Overlaps(Binder::StaticModule& m) {
    m.Function(
         "OverlapCapsule",
         [](Vector3 p0, Vector3 p1, float radius) {
             return Colliders(Physics::OverlapCapsule(p0, p1, radius));
         },
         [](Vector3 p0, Vector3 p1, float radius, int32_t layerMask) {
             return Colliders(Physics::OverlapCapsule(p0, p1, radius, layerMask));
         })
        .Function(
            "OverlapSphere",
            [](Vector3 position, float radius) {
                return Colliders(Physics::OverlapSphere(position, radius));
            },
            [](Vector3 position, float radius, int32_t layerMask) {
                return Colliders(Physics::OverlapSphere(position, radius, layerMask));
            })
        .Function("Simulate", [](float step) { Physics::Simulate(step); })
        .Function("SyncTransforms", [] { Physics::SyncTransforms(); })
        .Function("ComputePenetration",
                  [](ColliderPtr a, Vector3 positionA, Quaternion rotationA, ColliderPtr b, Vector3 positionB,
                     Quaternion rotationB, Binder::Out<Vector3>& direction, Binder::Out<float>& distance) {
                      return Physics::ComputePenetration(a.get(), positionA, rotationA, b.get(), positionB,
                                                         rotationB, direction.Value, distance.Value);
                  })
        .Function("ClosestPoint",
                  [](Vector3 point, ColliderPtr collider, Vector3 position, Quaternion rotation) {
                      return Physics::ClosestPoint(point, collider.get(), position, rotation);
                  })
        .Function(
            "OverlapSphereNonAlloc",
            [](Vector3 position, float radius, ArrayPtr results) {
                return Physics::OverlapSphereNonAlloc(position, radius, results);
            },
            [](Vector3 position, float radius, ArrayPtr results, int32_t layerMask) {
                return Physics::OverlapSphereNonAlloc(position, radius, results, layerMask);
            })
        .Function(
            "CheckSphere",
            [](Vector3 position, float radius) { return Physics::CheckSphere(position, radius); },
            [](Vector3 position, float radius, int32_t layerMask) {
                return Physics::CheckSphere(position, radius, layerMask);
            })
        .Function(
            "CapsuleCastNonAlloc",
            [](Vector3 p1, Vector3 p2, float radius, Vector3 direction, ArrayPtr results) {
                return Physics::CapsuleCastNonAlloc(p1, p2, radius, direction, results);
            },
            [](Vector3 p1, Vector3 p2, float radius, Vector3 direction, ArrayPtr results, float maxDistance) {
                return Physics::CapsuleCastNonAlloc(p1, p2, radius, direction, results, maxDistance);
            },
            [](Vector3 p1, Vector3 p2, float radius, Vector3 direction, ArrayPtr results, float maxDistance,
               int32_t layerMask) {
                return Physics::CapsuleCastNonAlloc(p1, p2, radius, direction, results, maxDistance,
                                                    layerMask);
            })
        .Function(
            "SphereCastNonAlloc",
            [](Ray ray, float radius, ArrayPtr results) {
                return Physics::SphereCastNonAlloc(ray.get_origin(), radius, ray.get_direction(), results);
            },
            [](Vector3 origin, float radius, Vector3 direction, ArrayPtr results) {
                return Physics::SphereCastNonAlloc(origin, radius, direction, results);
            },
            [](Ray ray, float radius, ArrayPtr results, float maxDistance) {
                return Physics::SphereCastNonAlloc(ray.get_origin(), radius, ray.get_direction(), results,
                                                   maxDistance);
            },
            [](Vector3 origin, float radius, Vector3 direction, ArrayPtr results, float maxDistance) {
                return Physics::SphereCastNonAlloc(origin, radius, direction, results, maxDistance);
            },
            [](Ray ray, float radius, ArrayPtr results, float maxDistance, int32_t layerMask) {
                return Physics::SphereCastNonAlloc(ray.get_origin(), radius, ray.get_direction(), results,
                                                   maxDistance, layerMask);
            },
            [](Vector3 origin, float radius, Vector3 direction, ArrayPtr results, float maxDistance,
               int32_t layerMask) {
                return Physics::SphereCastNonAlloc(origin, radius, direction, results, maxDistance,
                                                   layerMask);
            })
        .Function(
            "CheckCapsule",
            [](Vector3 start, Vector3 end, float radius) {
                return Physics::CheckCapsule(start, end, radius);
            },
            [](Vector3 start, Vector3 end, float radius, int32_t layerMask) {
                return Physics::CheckCapsule(start, end, radius, layerMask);
            })
        .Function(
            "CheckBox",
            [](Vector3 center, Vector3 halfExtents) { return Physics::CheckBox(center, halfExtents); },
            [](Vector3 center, Vector3 halfExtents, Quaternion orientation) {
                return Physics::CheckBox(center, halfExtents, orientation);
            },
            [](Vector3 center, Vector3 halfExtents, Quaternion orientation, int32_t layerMask) {
                return Physics::CheckBox(center, halfExtents, orientation, layerMask);
            })
        .Function(
            "OverlapBox",
            [](Vector3 center, Vector3 halfExtents) {
                return Colliders(Physics::OverlapBox(center, halfExtents));
            },
            [](Vector3 center, Vector3 halfExtents, Quaternion orientation) {
                return Colliders(Physics::OverlapBox(center, halfExtents, orientation));
            },
            [](Vector3 center, Vector3 halfExtents, Quaternion orientation, int32_t layerMask) {
                return Colliders(Physics::OverlapBox(center, halfExtents, orientation, layerMask));
            })
        .Function(
            "OverlapBoxNonAlloc",
            [](Vector3 center, Vector3 halfExtents, ArrayPtr results) {
                return Physics::OverlapBoxNonAlloc(center, halfExtents, results);
            },
            [](Vector3 center, Vector3 halfExtents, ArrayPtr results, Quaternion orientation) {
                return Physics::OverlapBoxNonAlloc(center, halfExtents, results, orientation);
            },
            [](Vector3 center, Vector3 halfExtents, ArrayPtr results, Quaternion orientation, int32_t mask) {
                return Physics::OverlapBoxNonAlloc(center, halfExtents, results, orientation, mask);
            })
        .Function(
            "BoxCastNonAlloc",
            [](Vector3 center, Vector3 halfExtents, Vector3 direction, ArrayPtr results) {
                return Physics::BoxCastNonAlloc(center, halfExtents, direction, results);
            },
            [](Vector3 center, Vector3 halfExtents, Vector3 direction, ArrayPtr results,
               Quaternion orientation) {
                return Physics::BoxCastNonAlloc(center, halfExtents, direction, results, orientation);
            },
            [](Vector3 center, Vector3 halfExtents, Vector3 direction, ArrayPtr results,
               Quaternion orientation, float maxDistance) {
                return Physics::BoxCastNonAlloc(center, halfExtents, direction, results, orientation,
                                                maxDistance);
            },
            [](Vector3 center, Vector3 halfExtents, Vector3 direction, ArrayPtr results,
               Quaternion orientation, float maxDistance, int32_t layerMask) {
                return Physics::BoxCastNonAlloc(center, halfExtents, direction, results, orientation,
                                                maxDistance, layerMask);
            })
        .Function(
            "BoxCastAll",
            [](Vector3 center, Vector3 halfExtents, Vector3 direction) {
                return Hits(Physics::BoxCastAll(center, halfExtents, direction));
            },
            [](Vector3 center, Vector3 halfExtents, Vector3 direction, Quaternion orientation) {
                return Hits(Physics::BoxCastAll(center, halfExtents, direction, orientation));
            },
            [](Vector3 center, Vector3 halfExtents, Vector3 direction, Quaternion orientation,
               float maxDistance) {
                return Hits(Physics::BoxCastAll(center, halfExtents, direction, orientation, maxDistance));
            },
            [](Vector3 center, Vector3 halfExtents, Vector3 direction, Quaternion orientation,
               float maxDistance, int32_t layerMask) {
                return Hits(
                    Physics::BoxCastAll(center, halfExtents, direction, orientation, maxDistance, layerMask));
            })
        .Function(
            "OverlapCapsuleNonAlloc",
            [](Vector3 p0, Vector3 p1, float radius, ArrayPtr results) {
                return Physics::OverlapCapsuleNonAlloc(p0, p1, radius, results);
            },
            [](Vector3 p0, Vector3 p1, float radius, ArrayPtr results, int32_t layerMask) {
                return Physics::OverlapCapsuleNonAlloc(p0, p1, radius, results, layerMask);
            })
        .Function("RebuildBroadphaseRegions",
                  [](Engine::Bounds worldBounds, int32_t subdivisions) {
                      Physics::RebuildBroadphaseRegions(worldBounds, subdivisions);
                  })
        .Function("BakeMesh", [](int32_t meshID, bool convex) { Physics::BakeMesh(meshID, convex); });
}

} // namespace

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
