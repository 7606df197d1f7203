/*
 * Implements the static physics API, the hit record's lookups and part of the collider behaviour
 * on top of one shared PhysicsWorld. Ray casts, shape sweeps and overlap tests first bring that
 * world up to date, then turn their arguments into a query or a volume with a filter and hand it
 * over; the public overloads mostly differ in how they shape the answer. Settings, the layer
 * matrix and the ignored pairs live in a single static object that setters change and queries read
 * at call time. Colliders enter the world when enabled, leave it when disabled, and must announce
 * property changes so that the next query sees them.
 */
#include "Engine/Physics/Physics.h"
#include "Engine/Physics/BoxCollider.h"
#include "Engine/Physics/CapsuleCollider.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Physics/MeshCollider.h"
#include "Engine/Physics/SphereCollider.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/Transform.h"
#include "Physics/PhysicsWorld.h"
#include "Physics/QueryResults.h"
#include "Runtime/Exception.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <set>
#include <utility>

namespace Engine {

namespace {

// The default initializers are the factory values: ResetSettings assigns a fresh Settings, so a
// field added here is reset with the rest and needs no other code.
struct Settings {
    bool queriesHitTriggers = true;
    bool queriesHitBackfaces = false;
    bool autoSyncTransforms = false;
    Vector3 gravity{0, -9.81f, 0};
    float defaultContactOffset = 0.01f;
    float sleepThreshold = 0.005f;
    float bounceThreshold = 2.0f;
    float defaultMaxDepenetrationVelocity = 10.0f;
    int defaultSolverIterations = 6;
    int defaultSolverVelocityIterations = 1;
    float defaultMaxAngularSpeed = 7.0f;
    bool improvedPatchFriction = false;
    bool invokeCollisionCallbacks = true;
    bool reuseCollisionCallbacks = true;
    float interCollisionDistance = 0.1f;
    float interCollisionStiffness = 0.2f;
    bool interCollisionSettingsToggle = false;
    Vector3 clothGravity{0, -9.81f, 0};
    // Bit b of layers[a] set: layers a and b collide.
    std::array<uint32_t, 32> layers = [] {
        // std::array has no constructor that fills it, hence the lambda. Every row starts as
        // 0xFFFFFFFF, so every layer collides with every other, and with itself, until
        // IgnoreLayerCollision clears a bit.
        std::array<uint32_t, 32> all;
        all.fill(~0u);
        return all;
    }();
    // Pairs of collider instance ids, lower first.
    std::set<std::pair<int, int>> ignoredPairs;
    Bounds broadphaseBounds;
    int broadphaseSubdivisions = 1;
};

// The settings are built on the first call, so code that runs during static initialization in
// another source file can use them too. Callers get the one shared object, not a copy.
Settings& S() {
    static Settings settings;
    return settings;
}

// Resolves the three-way choice to a plain bool: UseGlobal reads the setting as it stands at this
// call, Collide gives true, and any other value gives false. PhysicsWorld therefore never has to
// know about UseGlobal.
bool HitTriggers(QueryTriggerInteraction triggers) {
    if (triggers == QueryTriggerInteraction::UseGlobal)
        return S().queriesHitTriggers;
    return triggers == QueryTriggerInteraction::Collide;
}

// The world ready for a query: every transform taken up with autoSyncTransforms, else only the colliders
// whose own properties changed.
PhysicsWorld& Prepared() {
    // The setting is read on each query, so switching it takes effect at the next one. With it
    // off, a moved transform is not picked up here; the caller must run SyncTransforms first to
    // have queries see the move.
    auto& world = PhysicsWorld::Get();
    if (S().autoSyncTransforms)
        world.Sync();
    else
        world.SyncChanged();
    return world;
}

// The common path of the scene-wide ray queries. With nearestOnly the callers read just the front
// element; without it they take the whole list in the order the world returns it.
std::vector<RaycastHit> Cast(const Ray& ray, float maxDistance, int layerMask,
                             QueryTriggerInteraction triggers, bool nearestOnly) {
    auto& world = Prepared();
    PhysicsWorld::Query query{ray.get_origin(), ray.get_direction(), maxDistance, layerMask,
                              HitTriggers(triggers)};
    // A ray of zero length has no direction to follow, so it counts as a miss and never reaches
    // the world. The sync above has already happened by then.
    if (query.direction.get_sqrMagnitude() == 0)
        return {};
    return world.Raycast(query, nearestOnly);
}

PhysicsWorld::Filter MakeFilter(int layerMask, QueryTriggerInteraction triggers) {
    return {layerMask, HitTriggers(triggers)};
}

// The counterpart of Cast for a moving volume; the Sphere, Capsule and Box helpers below build the
// volume it takes.
std::vector<RaycastHit> Sweep(const PhysicsWorld::Volume& volume, const Vector3& direction, float maxDistance,
                              int layerMask, QueryTriggerInteraction triggers, bool nearestOnly) {
    auto& world = Prepared();
    // Normalizing makes maxDistance a length in world units whatever the length of the direction:
    // with direction (0, 0, 10) and maxDistance 5 the volume travels 5 units, not 50.
    return world.Sweep(volume, direction.get_normalized(), maxDistance, MakeFilter(layerMask, triggers),
                       nearestOnly);
}

std::vector<std::shared_ptr<Collider>> Overlap(const PhysicsWorld::Volume& volume, int layerMask,
                                               QueryTriggerInteraction triggers) {
    // The world is synced before the volume is tested, as for casts. The result holds shared
    // pointers, so the caller shares ownership of the colliders for as long as it keeps the list.
    return Prepared().Overlap(volume, MakeFilter(layerMask, triggers));
}

// Sets only the fields that go with this kind and leaves the others at their defaults; kind tells
// the world which shape the volume is.
PhysicsWorld::Volume Sphere(const Vector3& center, float radius) {
    PhysicsWorld::Volume v;
    v.kind = PhysicsWorld::Volume::Kind::Sphere;
    v.a = center;
    v.radius = radius;
    return v;
}

// Here a and b are the two points of the capsule's axis, whereas for the sphere and the box a
// alone is the centre.
PhysicsWorld::Volume Capsule(const Vector3& a, const Vector3& b, float radius) {
    PhysicsWorld::Volume v;
    v.kind = PhysicsWorld::Volume::Kind::Capsule;
    v.a = a;
    v.b = b;
    v.radius = radius;
    return v;
}

// Takes half sizes, not full ones: a box of 2 by 4 by 6 is passed as (1, 2, 3).
PhysicsWorld::Volume Box(const Vector3& center, const Vector3& halfExtents, const Quaternion& orientation) {
    PhysicsWorld::Volume v;
    v.kind = PhysicsWorld::Volume::Kind::Box;
    v.a = center;
    v.halfExtents = halfExtents;
    v.orientation = orientation;
    return v;
}

// Reduces a hit list to the bool and out parameter form. On a miss hitInfo is left as the caller
// had it, so it must not be read unless the result is true. The front element is the nearest only
// because the callers ask Sweep for the nearest hit.
bool First(std::vector<RaycastHit> hits, RaycastHit& hitInfo) {
    if (hits.empty())
        return false;
    hitInfo = hits.front();
    return true;
}

// Must run before a layer is used as an index or a shift count: the matrix has 32 rows of 32 bits,
// and shifting a 32-bit value by a negative amount or by 32 and more is undefined.
void CheckLayer(int layer) {
    if (layer < 0 || layer > 31)
        throw Runtime::Exception("Layer numbers must be between 0 and 31.", Runtime::ExceptionKind::Argument);
}

// Ordering the ids makes the key independent of argument order: colliders with ids 7 and 3 give
// (3, 7) either way round. Insertion, removal and lookup must all build their key here, or a pair
// stored one way would not be found the other way.
std::pair<int, int> PairOf(const Collider* a, const Collider* b) {
    int ia = Runtime::CheckNotNull(a).GetInstanceID();
    int ib = Runtime::CheckNotNull(b).GetInstanceID();
    return ia < ib ? std::pair{ia, ib} : std::pair{ib, ia};
}

} // namespace

bool Physics::get_queriesHitTriggers() {
    return S().queriesHitTriggers;
}
void Physics::set_queriesHitTriggers(bool value) {
    S().queriesHitTriggers = value;
}
bool Physics::get_queriesHitBackfaces() {
    return S().queriesHitBackfaces;
}
void Physics::set_queriesHitBackfaces(bool value) {
    S().queriesHitBackfaces = value;
}
bool Physics::get_autoSyncTransforms() {
    return S().autoSyncTransforms;
}
void Physics::set_autoSyncTransforms(bool value) {
    S().autoSyncTransforms = value;
}
// Returns a reference into the shared settings, so a later set_gravity or ResetSettings shows
// through it. Copy the vector to keep the old value.
const Vector3& Physics::get_gravity() {
    return S().gravity;
}
void Physics::set_gravity(const Vector3& gravity) {
    S().gravity = gravity;
}
// Takes up every transform at once, whatever autoSyncTransforms says. With that setting off, call
// it after moving objects and before querying them.
void Physics::SyncTransforms() {
    PhysicsWorld::Get().Sync();
}
// Replaces the whole object, so this also empties the ignored pairs, makes all layers collide
// again and restores the broadphase values, not just the numbers and switches. The assignment is
// in place, so references from S() stay valid.
void Physics::ResetSettings() {
    S() = Settings();
}

// Defines the getter and setter of one setting by pasting NAME into both. NAME must match a
// Settings field and a get_ and set_ pair declared in Physics, and T must match their declared
// type. The gravity vectors are written out by hand because they pass by const reference, while
// this passes by value.
#define ORRIN_PHYSICS_SETTING(T, NAME)                                                                       \
    T Physics::get_##NAME() {                                                                                \
        return S().NAME;                                                                                     \
    }                                                                                                        \
    void Physics::set_##NAME(T value) {                                                                      \
        S().NAME = value;                                                                                    \
    }
ORRIN_PHYSICS_SETTING(float, defaultContactOffset)
ORRIN_PHYSICS_SETTING(float, sleepThreshold)
ORRIN_PHYSICS_SETTING(float, bounceThreshold)
ORRIN_PHYSICS_SETTING(float, defaultMaxDepenetrationVelocity)
ORRIN_PHYSICS_SETTING(int, defaultSolverIterations)
ORRIN_PHYSICS_SETTING(int, defaultSolverVelocityIterations)
ORRIN_PHYSICS_SETTING(float, defaultMaxAngularSpeed)
ORRIN_PHYSICS_SETTING(bool, improvedPatchFriction)
ORRIN_PHYSICS_SETTING(bool, invokeCollisionCallbacks)
ORRIN_PHYSICS_SETTING(bool, reuseCollisionCallbacks)
ORRIN_PHYSICS_SETTING(float, interCollisionDistance)
ORRIN_PHYSICS_SETTING(float, interCollisionStiffness)
ORRIN_PHYSICS_SETTING(bool, interCollisionSettingsToggle)
#undef ORRIN_PHYSICS_SETTING

const Vector3& Physics::get_clothGravity() {
    return S().clothGravity;
}
void Physics::set_clothGravity(const Vector3& gravity) {
    S().clothGravity = gravity;
}

// Both calls are harmless when repeated: the set keeps a pair once, and erasing a pair that isn't
// there does nothing.
void Physics::IgnoreCollision(const Collider* collider1, const Collider* collider2, bool ignore) {
    auto pair = PairOf(collider1, collider2);
    if (ignore)
        S().ignoredPairs.insert(pair);
    else
        S().ignoredPairs.erase(pair);
}

bool Physics::GetIgnoreCollision(const Collider* collider1, const Collider* collider2) {
    return S().ignoredPairs.contains(PairOf(collider1, collider2));
}

// Keeps the matrix symmetric by changing both rows. Ignoring layers 2 and 5 in a fresh matrix
// clears bit 5 of row 2, giving 0xFFFFFFDF, and bit 2 of row 5, giving 0xFFFFFFFB. When both
// layers are the same, the second call just repeats the first.
void Physics::IgnoreLayerCollision(int layer1, int layer2, bool ignore) {
    CheckLayer(layer1);
    CheckLayer(layer2);
    auto& m = S().layers;
    auto set = [&](int a, int b) {
        if (ignore)
            m[static_cast<size_t>(a)] &= ~(1u << b);
        else
            m[static_cast<size_t>(a)] |= 1u << b;
    };
    set(layer1, layer2);
    set(layer2, layer1);
}

bool Physics::GetIgnoreLayerCollision(int layer1, int layer2) {
    CheckLayer(layer1);
    CheckLayer(layer2);
    // One row is enough, since IgnoreLayerCollision writes both. A set bit means the layers
    // collide, so the test is inverted: ignored is a clear bit.
    return ((S().layers[static_cast<size_t>(layer1)] >> layer2) & 1u) == 0;
}

void Physics::Simulate(float) {
    PhysicsWorld::Get().Sync();
}

void Physics::RebuildBroadphaseRegions(const Bounds& worldBounds, int subdivisions) {
    // Checked before anything is stored, so a rejected call leaves the previous bounds and
    // subdivisions in place. Both 1 and 16 are accepted.
    if (subdivisions < 1 || subdivisions > 16)
        throw Runtime::Exception("Subdivisions must be between 1 and 16.", Runtime::ExceptionKind::Argument);
    S().broadphaseBounds = worldBounds;
    S().broadphaseSubdivisions = subdivisions;
}

void Physics::BakeMesh(int, bool) {}

bool Physics::Raycast(const Vector3& origin, const Vector3& direction, float maxDistance, int layerMask,
                      QueryTriggerInteraction triggers) {
    RaycastHit hit;
    // The hit is needed only to reach the overload that does the work, and is dropped.
    return Raycast(Ray(origin, direction), hit, maxDistance, layerMask, triggers);
}

bool Physics::Raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hitInfo, float maxDistance,
                      int layerMask, QueryTriggerInteraction triggers) {
    return Raycast(Ray(origin, direction), hitInfo, maxDistance, layerMask, triggers);
}

bool Physics::Raycast(const Ray& ray, float maxDistance, int layerMask, QueryTriggerInteraction triggers) {
    RaycastHit hit;
    return Raycast(ray, hit, maxDistance, layerMask, triggers);
}

// The other single-hit Raycast overloads, and Linecast through it, end up here. On a miss hitInfo
// is not written.
bool Physics::Raycast(const Ray& ray, RaycastHit& hitInfo, float maxDistance, int layerMask,
                      QueryTriggerInteraction triggers) {
    auto hits = Cast(ray, maxDistance, layerMask, triggers, true);
    if (hits.empty())
        return false;
    hitInfo = hits.front();
    return true;
}

std::vector<RaycastHit> Physics::RaycastAll(const Ray& ray, float maxDistance, int layerMask,
                                            QueryTriggerInteraction triggers) {
    return Cast(ray, maxDistance, layerMask, triggers, false);
}

int Physics::RaycastNonAlloc(const Ray& ray, std::span<RaycastHit> results, float maxDistance, int layerMask,
                             QueryTriggerInteraction triggers) {
    auto hits = Cast(ray, maxDistance, layerMask, triggers, false);
    // Extra hits are dropped and spare slots are left alone: 5 hits into 3 slots write 3 and
    // return 3, while 2 hits into 3 slots return 2 and keep the third slot's old content. An empty
    // span gives 0. Only the caller's buffer is reused; the hits are still gathered in a vector
    // first.
    size_t n = std::min(hits.size(), results.size());
    std::copy_n(hits.begin(), n, results.begin());
    return static_cast<int>(n);
}

bool Physics::Linecast(const Vector3& start, const Vector3& end, RaycastHit& hitInfo, int layerMask,
                       QueryTriggerInteraction triggers) {
    Vector3 d = end - start;
    // The length of the segment is the ray's limit, so nothing beyond end is reported: from (0, 0,
    // 0) to (0, 3, 4) the ray reaches 5 units.
    return Raycast(Ray(start, d), hitInfo, d.get_magnitude(), layerMask, triggers);
}

int Physics::RaycastNonAlloc(const Ray& ray, const Runtime::ArrayPtr& results, float maxDistance,
                             int layerMask, QueryTriggerInteraction triggers) {
    // The runtime array is resolved for its element type before the cast runs. The other NonAlloc
    // methods that take such an array keep the same order, with the collider type for overlaps.
    auto& array = QueryResults(results, Runtime::TypeOf<RaycastHit>());
    return WriteQueryResults(Cast(ray, maxDistance, layerMask, triggers, false), array);
}

bool Physics::Linecast(const Vector3& start, const Vector3& end, int layerMask,
                       QueryTriggerInteraction triggers) {
    RaycastHit hit;
    return Linecast(start, end, hit, layerMask, triggers);
}

bool Physics::SphereCast(const Vector3& origin, float radius, const Vector3& direction, RaycastHit& hitInfo,
                         float maxDistance, int layerMask, QueryTriggerInteraction triggers) {
    // Asks for the nearest hit only, which is what lets First take the front of the list. The
    // capsule and box casts work the same way.
    return First(Sweep(Sphere(origin, radius), direction, maxDistance, layerMask, triggers, true), hitInfo);
}

std::vector<RaycastHit> Physics::SphereCastAll(const Vector3& origin, float radius, const Vector3& direction,
                                               float maxDistance, int layerMask,
                                               QueryTriggerInteraction triggers) {
    return Sweep(Sphere(origin, radius), direction, maxDistance, layerMask, triggers, false);
}

int Physics::SphereCastNonAlloc(const Vector3& origin, float radius, const Vector3& direction,
                                const Runtime::ArrayPtr& results, float maxDistance, int layerMask,
                                QueryTriggerInteraction triggers) {
    auto& array = QueryResults(results, Runtime::TypeOf<RaycastHit>());
    // Runs the full SphereCastAll and passes its list on, so the filter and sync rules are the
    // same in both forms.
    return WriteQueryResults(SphereCastAll(origin, radius, direction, maxDistance, layerMask, triggers),
                             array);
}

bool Physics::CapsuleCast(const Vector3& point1, const Vector3& point2, float radius,
                          const Vector3& direction, RaycastHit& hitInfo, float maxDistance, int layerMask,
                          QueryTriggerInteraction triggers) {
    return First(Sweep(Capsule(point1, point2, radius), direction, maxDistance, layerMask, triggers, true),
                 hitInfo);
}

std::vector<RaycastHit> Physics::CapsuleCastAll(const Vector3& point1, const Vector3& point2, float radius,
                                                const Vector3& direction, float maxDistance, int layerMask,
                                                QueryTriggerInteraction triggers) {
    return Sweep(Capsule(point1, point2, radius), direction, maxDistance, layerMask, triggers, false);
}

int Physics::CapsuleCastNonAlloc(const Vector3& point1, const Vector3& point2, float radius,
                                 const Vector3& direction, const Runtime::ArrayPtr& results,
                                 float maxDistance, int layerMask, QueryTriggerInteraction triggers) {
    auto& array = QueryResults(results, Runtime::TypeOf<RaycastHit>());
    return WriteQueryResults(
        CapsuleCastAll(point1, point2, radius, direction, maxDistance, layerMask, triggers), array);
}

bool Physics::BoxCast(const Vector3& center, const Vector3& halfExtents, const Vector3& direction,
                      RaycastHit& hitInfo, const Quaternion& orientation, float maxDistance, int layerMask,
                      QueryTriggerInteraction triggers) {
    return First(
        Sweep(Box(center, halfExtents, orientation), direction, maxDistance, layerMask, triggers, true),
        hitInfo);
}

std::vector<RaycastHit> Physics::BoxCastAll(const Vector3& center, const Vector3& halfExtents,
                                            const Vector3& direction, const Quaternion& orientation,
                                            float maxDistance, int layerMask,
                                            QueryTriggerInteraction triggers) {
    return Sweep(Box(center, halfExtents, orientation), direction, maxDistance, layerMask, triggers, false);
}

int Physics::BoxCastNonAlloc(const Vector3& center, const Vector3& halfExtents, const Vector3& direction,
                             const Runtime::ArrayPtr& results, const Quaternion& orientation,
                             float maxDistance, int layerMask, QueryTriggerInteraction triggers) {
    auto& array = QueryResults(results, Runtime::TypeOf<RaycastHit>());
    return WriteQueryResults(
        BoxCastAll(center, halfExtents, direction, orientation, maxDistance, layerMask, triggers), array);
}

std::vector<std::shared_ptr<Collider>> Physics::OverlapSphere(const Vector3& position, float radius,
                                                              int layerMask,
                                                              QueryTriggerInteraction triggers) {
    return Overlap(Sphere(position, radius), layerMask, triggers);
}

int Physics::OverlapSphereNonAlloc(const Vector3& position, float radius, const Runtime::ArrayPtr& results,
                                   int layerMask, QueryTriggerInteraction triggers) {
    auto& array = QueryResults(results, Collider::StaticType());
    return WriteQueryResults(OverlapSphere(position, radius, layerMask, triggers), array);
}

bool Physics::CheckSphere(const Vector3& position, float radius, int layerMask,
                          QueryTriggerInteraction triggers) {
    // Collects every overlapping collider just to see whether there is one, so it costs as much as
    // OverlapSphere. CheckCapsule and CheckBox do likewise.
    return !OverlapSphere(position, radius, layerMask, triggers).empty();
}

std::vector<std::shared_ptr<Collider>> Physics::OverlapCapsule(const Vector3& point0, const Vector3& point1,
                                                               float radius, int layerMask,
                                                               QueryTriggerInteraction triggers) {
    return Overlap(Capsule(point0, point1, radius), layerMask, triggers);
}

int Physics::OverlapCapsuleNonAlloc(const Vector3& point0, const Vector3& point1, float radius,
                                    const Runtime::ArrayPtr& results, int layerMask,
                                    QueryTriggerInteraction triggers) {
    auto& array = QueryResults(results, Collider::StaticType());
    return WriteQueryResults(OverlapCapsule(point0, point1, radius, layerMask, triggers), array);
}

bool Physics::CheckCapsule(const Vector3& start, const Vector3& end, float radius, int layerMask,
                           QueryTriggerInteraction triggers) {
    return !OverlapCapsule(start, end, radius, layerMask, triggers).empty();
}

std::vector<std::shared_ptr<Collider>> Physics::OverlapBox(const Vector3& center, const Vector3& halfExtents,
                                                           const Quaternion& orientation, int layerMask,
                                                           QueryTriggerInteraction triggers) {
    return Overlap(Box(center, halfExtents, orientation), layerMask, triggers);
}

int Physics::OverlapBoxNonAlloc(const Vector3& center, const Vector3& halfExtents,
                                const Runtime::ArrayPtr& results, const Quaternion& orientation, int mask,
                                QueryTriggerInteraction triggers) {
    auto& array = QueryResults(results, Collider::StaticType());
    return WriteQueryResults(OverlapBox(center, halfExtents, orientation, mask, triggers), array);
}

bool Physics::CheckBox(const Vector3& center, const Vector3& halfExtents, const Quaternion& orientation,
                       int layerMask, QueryTriggerInteraction triggers) {
    return !OverlapBox(center, halfExtents, orientation, layerMask, triggers).empty();
}

Vector3 Physics::ClosestPoint(const Vector3& point, const Collider* collider, const Vector3& position,
                              const Quaternion& rotation) {
    const Collider& c = Runtime::CheckNotNull(collider);
    Vector3 result;
    // The pose comes from the arguments, not from the collider's own transform, so a caller can
    // ask about a place where the collider isn't. When the world has no answer, the point comes
    // back unchanged.
    return Prepared().ClosestPoint(c, point, position, rotation, result) ? result : point;
}

bool Physics::ComputePenetration(const Collider* colliderA, const Vector3& positionA,
                                 const Quaternion& rotationA, const Collider* colliderB,
                                 const Vector3& positionB, const Quaternion& rotationB, Vector3& direction,
                                 float& distance) {
    // Both colliders are checked before the world is synced. As in ClosestPoint, the poses are the
    // caller's; the sync is there to take up changed collider properties.
    const Collider& a = Runtime::CheckNotNull(colliderA);
    const Collider& b = Runtime::CheckNotNull(colliderB);
    return Prepared().ComputePenetration(a, positionA, rotationA, b, positionB, rotationB, direction,
                                         distance);
}

Vector3 Collider::ClosestPoint(const Vector3& position) const {
    // Without an owner there is no transform to give a pose, so the query point itself is
    // returned, as when the world finds no answer.
    if (!GetOwner())
        return position;
    const auto& transform = get_transform();
    return Physics::ClosestPoint(position, this, transform->get_position(), transform->get_rotation());
}

// A hit carries an instance id rather than a pointer, so the collider is looked up anew on each
// call and the hit doesn't keep it alive.
std::shared_ptr<Collider> RaycastHit::get_collider() const {
    return PhysicsWorld::Get().FindCollider(colliderInstanceID);
}

std::shared_ptr<Transform> RaycastHit::get_transform() const {
    auto collider = get_collider();
    // The owner is tested before the transform is asked for. Null therefore means either that the
    // id finds no collider or that the collider has no owner.
    return collider && collider->GetOwner() ? collider->get_transform() : nullptr;
}

// Copies the settings but not shapeVersion_, which counts changes to one particular collider.
// Nothing here adds the copy to the world; that happens in OnComponentEnable.
Collider::Collider(const Collider& other)
    : Component(other), enabled_(other.enabled_), isTrigger_(other.isTrigger_),
      providesContacts_(other.providesContacts_), hasModifiableContacts_(other.hasModifiableContacts_),
      layerOverridePriority_(other.layerOverridePriority_), contactOffset_(other.contactOffset_),
      includeLayers_(other.includeLayers_), excludeLayers_(other.excludeLayers_) {}

void Collider::set_enabled(bool enabled) {
    CheckAlive();
    if (enabled_ == enabled)
        return;
    // The flag is stored before RefreshActivation, which takes no argument and so has to work from
    // the collider's state. Setting the same value again returns early and triggers no refresh.
    enabled_ = enabled;
    RefreshActivation();
}

// Every setter that alters what the world knows of this collider must end here. The version number
// changes, and the collider is marked so that SyncChanged can take it up at the next query, even
// with autoSyncTransforms off.
void Collider::ShapeChanged() {
    ++shapeVersion_;
    PhysicsWorld::Get().MarkChanged(*this);
}

void Collider::set_isTrigger(bool value) {
    isTrigger_ = value;
    // The geometry is the same, but the trigger state matters to query filtering, so it is
    // announced like a change of shape. There is no test for an equal value: each call raises the
    // version.
    ShapeChanged();
}

void Collider::OnComponentEnable() {
    Component::OnComponentEnable();
    // Joins the world only after the base class has finished enabling; OnComponentDisable undoes
    // the two steps in reverse, leaving the world first.
    PhysicsWorld::Get().Add(*this);
}

void Collider::OnComponentDisable() {
    PhysicsWorld::Get().Remove(*this);
    Component::OnComponentDisable();
}

Bounds Collider::get_bounds() const {
    Vector3 min, max;
    Bounds bounds;
    // Unlike the queries, this calls neither Sync nor SyncChanged itself. If the world has no
    // bounds for the collider, a default Bounds is returned.
    if (PhysicsWorld::Get().Bounds(*this, min, max))
        bounds.SetMinMax(min, max);
    return bounds;
}

bool Collider::Raycast(const Ray& ray, RaycastHit& hitInfo, float maxDistance) const {
    auto& world = PhysicsWorld::Get();
    // The same choice of sync as in Prepared.
    if (S().autoSyncTransforms)
        world.Sync();
    else
        world.SyncChanged();
    // The trailing this limits the query to this one collider. A mask of -1 has every layer bit
    // set, and true admits triggers, so neither the collider's layer nor queriesHitTriggers can
    // hide it from its own ray cast.
    PhysicsWorld::Query query{ray.get_origin(), ray.get_direction(), maxDistance, -1, true, this};
    auto hits = world.Raycast(query, true);
    if (hits.empty())
        return false;
    hitInfo = hits.front();
    return true;
}

void CapsuleCollider::set_direction(int direction) {
    // Rejected before the assignment, so a bad value leaves the old axis in place and the world is
    // not told of a change.
    if (direction < 0 || direction > 2)
        throw Runtime::Exception("A capsule's direction is 0, 1 or 2 (the x, y or z axis).",
                                 Runtime::ExceptionKind::Argument);
    direction_ = direction;
    ShapeChanged();
}

} // namespace Engine
