/*
 * Publishes the engine's 2D physics settings and world queries to Lua as one script module. Bind
 * opens the module, passes it through the helpers for settings, stepping, lines, casts and
 * overlaps, and then ends it. Each query lambda fixes the argument types, fills in defaults
 * through Opt and makes one engine call. The All queries wrap the engine's array, hits through
 * CC::Values and colliders through CC::Objects, while the NonAlloc queries hand over the script's
 * own array. Every name has a single form, so no order of overloads matters here.
 */
#include "Corlib/Lua/Vovu/Bindings/Classes/Core/G_Physics2D.h"

#include "Corlib/Lua/Vovu/Binder.h"
#include "Corlib/Lua/Vovu/Bindings/Classes/Core/CoreContainers.h"

#include "Engine/Math/Ray.h"
#include "Engine/Math/Vector2.h"
#include "Engine/Physics2D/Collider2D.h"
#include "Engine/Physics2D/Physics2D.h"
#include "Engine/Physics2D/RaycastHit2D.h"
#include "Runtime/Array.h"

#include <memory>

namespace Core {

namespace {

using Binder::Opt;
using Engine::Physics2D;
using Engine::Ray;
using Engine::Vector2;
using Runtime::ArrayPtr;
using CC = CoreContainers;

// The optional arguments, with the engine's own defaults: every layer but those that ignore raycasts,
// any distance and any depth.
constexpr float MinDepth = -Physics2D::Infinity;
// Used when IgnoreLayerCollision is called without its third argument, which then counts as true.
constexpr bool Ignore = true;
using Distance = Opt<float, Physics2D::Infinity>;
using RaycastLayers = Opt<int32_t, Physics2D::DefaultRaycastLayers>;
using MinimumDepth = Opt<float, MinDepth>;
using MaximumDepth = Opt<float, Physics2D::Infinity>;

// Adds four constants with a getter alone, then the settings, which each have a getter and a
// setter. The setters are static on Physics2D, so a script's write is not limited to the script
// that made it.
void Settings(Binder::StaticModule& m) {
    using namespace Binder;
    // The same three layer masks as in the 3D module, again as literals. An object on layer 2 has
    // the bit 1 << 2 = 4, and 4 & -5 is 0, so a query with the default mask passes it by; 4 & -1
    // is 4, so AllLayers takes it in.
    m.Property("IgnoreRaycastLayer", [] { return int32_t{4}; })
        .Property("DefaultRaycastLayers", [] { return int32_t{-5}; })
        .Property("AllLayers", [] { return int32_t{-1}; })
        .Property("MaxPolygonShapeVertices", [] { return int32_t{8}; })
        .Property("velocityIterations", Fn<&Physics2D::get_velocityIterations>{},
                  Fn<&Physics2D::set_velocityIterations>{})
        .Property("positionIterations", Fn<&Physics2D::get_positionIterations>{},
                  Fn<&Physics2D::set_positionIterations>{})
        .Property("gravity", Fn<&Physics2D::get_gravity>{}, Fn<&Physics2D::set_gravity>{})
        .Property("queriesHitTriggers", Fn<&Physics2D::get_queriesHitTriggers>{},
                  Fn<&Physics2D::set_queriesHitTriggers>{})
        .Property("queriesStartInColliders", Fn<&Physics2D::get_queriesStartInColliders>{},
                  Fn<&Physics2D::set_queriesStartInColliders>{})
        .Property("callbacksOnDisable", Fn<&Physics2D::get_callbacksOnDisable>{},
                  Fn<&Physics2D::set_callbacksOnDisable>{})
        .Property("reuseCollisionCallbacks", Fn<&Physics2D::get_reuseCollisionCallbacks>{},
                  Fn<&Physics2D::set_reuseCollisionCallbacks>{})
        .Property("autoSyncTransforms", Fn<&Physics2D::get_autoSyncTransforms>{},
                  Fn<&Physics2D::set_autoSyncTransforms>{})
        .Property("velocityThreshold", Fn<&Physics2D::get_velocityThreshold>{},
                  Fn<&Physics2D::set_velocityThreshold>{})
        .Property("maxLinearCorrection", Fn<&Physics2D::get_maxLinearCorrection>{},
                  Fn<&Physics2D::set_maxLinearCorrection>{})
        .Property("maxAngularCorrection", Fn<&Physics2D::get_maxAngularCorrection>{},
                  Fn<&Physics2D::set_maxAngularCorrection>{})
        .Property("maxTranslationSpeed", Fn<&Physics2D::get_maxTranslationSpeed>{},
                  Fn<&Physics2D::set_maxTranslationSpeed>{})
        .Property("maxRotationSpeed", Fn<&Physics2D::get_maxRotationSpeed>{},
                  Fn<&Physics2D::set_maxRotationSpeed>{})
        .Property("defaultContactOffset", Fn<&Physics2D::get_defaultContactOffset>{},
                  Fn<&Physics2D::set_defaultContactOffset>{})
        .Property("baumgarteScale", Fn<&Physics2D::get_baumgarteScale>{},
                  Fn<&Physics2D::set_baumgarteScale>{})
        .Property("baumgarteTOIScale", Fn<&Physics2D::get_baumgarteTOIScale>{},
                  Fn<&Physics2D::set_baumgarteTOIScale>{})
        .Property("timeToSleep", Fn<&Physics2D::get_timeToSleep>{}, Fn<&Physics2D::set_timeToSleep>{})
        .Property("linearSleepTolerance", Fn<&Physics2D::get_linearSleepTolerance>{},
                  Fn<&Physics2D::set_linearSleepTolerance>{})
        .Property("angularSleepTolerance", Fn<&Physics2D::get_angularSleepTolerance>{},
                  Fn<&Physics2D::set_angularSleepTolerance>{});
}

// Adds the calls that step and sync the world and those that decide which layers collide.
// Collisions are filtered by layer only: unlike the 3D module, this one has no entry for a pair of
// colliders.
void Steps(Binder::StaticModule& m) {
    // The engine's result goes back to the script, whereas Simulate in the 3D module returns
    // nothing.
    m.Function("Simulate", [](float step) { return Physics2D::Simulate(step); })
        .Function("SyncTransforms", [] { Physics2D::SyncTransforms(); })
        .Function("IgnoreLayerCollision",
                  [](int32_t a, int32_t b, Opt<bool, Ignore> ignore) {
                      // Changes one pair of layers per call; SetLayerCollisionMask takes one layer
                      // and a whole mask instead.
                      Physics2D::IgnoreLayerCollision(a, b, ignore);
                  })
        .Function("GetIgnoreLayerCollision",
                  [](int32_t a, int32_t b) { return Physics2D::GetIgnoreLayerCollision(a, b); })
        .Function(
            "SetLayerCollisionMask",
            [](int32_t layer, int32_t layerMask) { Physics2D::SetLayerCollisionMask(layer, layerMask); })
        .Function("GetLayerCollisionMask",
                  [](int32_t layer) { return Physics2D::GetLayerCollisionMask(layer); });
}

// Every query returns a new array (All) or fills the script's (NonAlloc). The 2D hits and colliders in
// them have no script class, so scripts count them but cannot read an element.
void Lines(Binder::StaticModule& m) {
    // A line has no distance argument, so the mask is third: the -1 in LinecastAll(a, b, -1) is a
    // mask, while the same number in third place of RaycastAll would be read as a distance.
    m.Function("LinecastAll",
               [](Vector2 start, Vector2 end, RaycastLayers layerMask, MinimumDepth minDepth,
                  MaximumDepth maxDepth) {
                   return CC::Values(Physics2D::LinecastAll(start, end, layerMask, minDepth, maxDepth));
               })
        .Function("LinecastNonAlloc",
                  [](Vector2 start, Vector2 end, ArrayPtr results, RaycastLayers layerMask,
                     MinimumDepth minDepth, MaximumDepth maxDepth) {
                      // The script's array takes third place and moves the mask and depths back by
                      // one, so LinecastAll(a, b, -1) corresponds to LinecastNonAlloc(a, b,
                      // results, -1).
                      return Physics2D::LinecastNonAlloc(start, end, results, layerMask, minDepth, maxDepth);
                  })
        .Function("RaycastNonAlloc",
                  [](Vector2 origin, Vector2 direction, ArrayPtr results, Distance distance,
                     RaycastLayers layerMask, MinimumDepth minDepth, MaximumDepth maxDepth) {
                      // The options run distance, mask, minimum depth, maximum depth, which makes
                      // a minimum depth the sixth argument. The engine's return value is passed
                      // back unchanged.
                      return Physics2D::RaycastNonAlloc(origin, direction, results, distance, layerMask,
                                                        minDepth, maxDepth);
                  })
        .Function("RaycastAll", [](Vector2 origin, Vector2 direction, Distance distance,
                                   RaycastLayers layerMask, MinimumDepth minDepth, MaximumDepth maxDepth) {
            return CC::Values(
                Physics2D::RaycastAll(origin, direction, distance, layerMask, minDepth, maxDepth));
        });
}

// Adds the queries that sweep a circle or a box and those that test a 3D ray against the 2D world.
// The sweeps share a tail of distance, mask and depth range; the ray entries stop at the mask.
void Casts(Binder::StaticModule& m) {
    m.Function("CircleCastAll",
               [](Vector2 origin, float radius, Vector2 direction, Distance distance, RaycastLayers layerMask,
                  MinimumDepth minDepth, MaximumDepth maxDepth) {
                   // The radius stands between origin and direction, as in the engine's own order,
                   // so three arguments are required and up to four more may follow.
                   return CC::Values(Physics2D::CircleCastAll(origin, radius, direction, distance, layerMask,
                                                              minDepth, maxDepth));
               })
        .Function("CircleCastNonAlloc",
                  [](Vector2 origin, float radius, Vector2 direction, ArrayPtr results, Distance distance,
                     RaycastLayers layerMask, MinimumDepth minDepth, MaximumDepth maxDepth) {
                      return Physics2D::CircleCastNonAlloc(origin, radius, direction, results, distance,
                                                           layerMask, minDepth, maxDepth);
                  })
        .Function("BoxCastAll",
                  [](Vector2 origin, Vector2 size, float angle, Vector2 direction, Distance distance,
                     RaycastLayers layerMask, MinimumDepth minDepth, MaximumDepth maxDepth) {
                      // The angle is a plain number and is required, unlike the optional
                      // quaternion of the 3D box casts, so a script passes 0 for an unturned box.
                      // Four to eight arguments are accepted.
                      return CC::Values(Physics2D::BoxCastAll(origin, size, angle, direction, distance,
                                                              layerMask, minDepth, maxDepth));
                  })
        .Function("BoxCastNonAlloc",
                  [](Vector2 origin, Vector2 size, float angle, Vector2 direction, ArrayPtr results,
                     Distance distance, RaycastLayers layerMask, MinimumDepth minDepth,
                     MaximumDepth maxDepth) {
                      // The array is the fifth and last required argument, so the distance moves
                      // from fifth place in BoxCastAll to sixth here.
                      return Physics2D::BoxCastNonAlloc(origin, size, angle, direction, results, distance,
                                                        layerMask, minDepth, maxDepth);
                  })
        .Function("GetRayIntersectionAll",
                  [](Ray ray, Distance distance, RaycastLayers layerMask) {
                      // The ray is three-dimensional and there is no depth range, so a script
                      // narrows this search by distance and mask alone.
                      return CC::Values(Physics2D::GetRayIntersectionAll(ray, distance, layerMask));
                  })
        .Function("GetRayIntersectionNonAlloc",
                  [](Ray ray, ArrayPtr results, Distance distance, RaycastLayers layerMask) {
                      return Physics2D::GetRayIntersectionNonAlloc(ray, results, distance, layerMask);
                  });
}

// Adds the tests of a point, circle, box or area. Unlike the 3D overlaps, these default to the
// raycast mask, so a collider on layer 2 is left out unless the script passes a mask that includes
// it, such as AllLayers. The mask follows directly after the shape, or after the array in the
// NonAlloc entries.
void Overlaps(Binder::StaticModule& m) {
    m.Function("OverlapPointAll",
               [](Vector2 point, RaycastLayers layerMask, MinimumDepth minDepth, MaximumDepth maxDepth) {
                   return CC::Objects(Physics2D::OverlapPointAll(point, layerMask, minDepth, maxDepth));
               })
        .Function("OverlapPointNonAlloc",
                  [](Vector2 point, ArrayPtr results, RaycastLayers layerMask, MinimumDepth minDepth,
                     MaximumDepth maxDepth) {
                      return Physics2D::OverlapPointNonAlloc(point, results, layerMask, minDepth, maxDepth);
                  })
        .Function("OverlapCircleAll",
                  [](Vector2 point, float radius, RaycastLayers layerMask, MinimumDepth minDepth,
                     MaximumDepth maxDepth) {
                      // OverlapCircleAll(p, 2, -1, 0, 10) searches all layers between depths 0 and
                      // 10. With the last two left out, the range runs from minus infinity to
                      // infinity.
                      return CC::Objects(
                          Physics2D::OverlapCircleAll(point, radius, layerMask, minDepth, maxDepth));
                  })
        .Function("OverlapCircleNonAlloc",
                  [](Vector2 point, float radius, ArrayPtr results, RaycastLayers layerMask,
                     MinimumDepth minDepth, MaximumDepth maxDepth) {
                      return Physics2D::OverlapCircleNonAlloc(point, radius, results, layerMask, minDepth,
                                                              maxDepth);
                  })
        .Function("OverlapBoxAll",
                  [](Vector2 point, Vector2 size, float angle, RaycastLayers layerMask, MinimumDepth minDepth,
                     MaximumDepth maxDepth) {
                      // The angle is required here too and comes before the mask, so a number in
                      // third place is read as the angle even if it was meant as a mask.
                      return CC::Objects(
                          Physics2D::OverlapBoxAll(point, size, angle, layerMask, minDepth, maxDepth));
                  })
        .Function("OverlapBoxNonAlloc",
                  [](Vector2 point, Vector2 size, float angle, ArrayPtr results, RaycastLayers layerMask,
                     MinimumDepth minDepth, MaximumDepth maxDepth) {
                      // With the array in fourth place, the mask is the fifth argument.
                      return Physics2D::OverlapBoxNonAlloc(point, size, angle, results, layerMask, minDepth,
                                                           maxDepth);
                  })
        .Function("OverlapAreaAll",
                  [](Vector2 pointA, Vector2 pointB, RaycastLayers layerMask, MinimumDepth minDepth,
                     MaximumDepth maxDepth) {
                      // The two points go to the engine as given; nothing here sorts them into a
                      // lower and an upper corner.
                      return CC::Objects(
                          Physics2D::OverlapAreaAll(pointA, pointB, layerMask, minDepth, maxDepth));
                  })
        .Function("OverlapAreaNonAlloc", [](Vector2 pointA, Vector2 pointB, ArrayPtr results,
                                            RaycastLayers layerMask, MinimumDepth minDepth,
                                            MaximumDepth maxDepth) {
            return Physics2D::OverlapAreaNonAlloc(pointA, pointB, results, layerMask, minDepth, maxDepth);
        });
}

} // namespace

// Sends one module object by reference through the five helpers, so that their entries gather in
// the same module.
void G_Physics2D::Bind() {
    Binder::StaticModule module(NAME);
    Settings(module);
    Steps(module);
    Lines(module);
    Casts(module);
    Overlaps(module);
    // Comes after the last helper, as in the 3D module, so any further group of entries has to be
    // added above this call.
    module.End();
}

} // namespace Core
