/*
 * Answers 2D physics calls by turning them into calls on the shared Physics2DWorld, and holds the
 * settings those calls use. Cast and overlap queries build a Filter, plus a Shape where one is
 * needed, and hand both to the world. The single-result and NonAlloc forms wrap the matching All
 * form, so a change to an All query reaches them too. Layer collision rules live in the world as
 * 32 rows of bits that are copied, edited and written back whole. Colliders join the world when
 * enabled and leave it when disabled, and trigger events are handed to a game object's scripts.
 */
#include "Engine/Physics2D/Physics2D.h"
#include "Engine/Core/Debug.h"
#include "Engine/Physics2D/Collider2D.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/MonoBehaviour.h"
#include "Physics/QueryResults.h"
#include "Physics2D/Physics2DWorld.h"
#include "Runtime/Exception.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

namespace Engine {

namespace {

// The initial values here are also the reset values: ResetSettings assigns a fresh Settings over
// the live one, so a field added with an initializer is reset without further code.
struct Settings {
    bool queriesHitTriggers = true;
    bool queriesStartInColliders = true;
    int velocityIterations = 8;
    int positionIterations = 3;
    Vector2 gravity{0, -9.81f};
    bool callbacksOnDisable = true;
    bool reuseCollisionCallbacks = true;
    bool autoSyncTransforms = false;
    float velocityThreshold = 1.0f;
    float maxLinearCorrection = 0.2f;
    float maxAngularCorrection = 8.0f;
    float maxTranslationSpeed = 100.0f;
    float maxRotationSpeed = 360.0f;
    float defaultContactOffset = 0.01f;
    float baumgarteScale = 0.2f;
    float baumgarteTOIScale = 0.75f;
    float timeToSleep = 0.5f;
    float linearSleepTolerance = 0.01f;
    float angularSleepTolerance = 2.0f;
};

// A function-local static is built on the first call, so the settings are ready even if another
// file's static initializer asks for them. Every caller gets a reference to the same object.
Settings& S() {
    static Settings settings;
    return settings;
}

// A layer is used both as a row index into the 32-entry matrix and as a shift count on a 32-bit
// value, so anything outside 0 to 31 must be refused before either use.
void CheckLayer(int layer) {
    if (layer < 0 || layer > 31)
        throw Runtime::Exception("Layer numbers must be between 0 and 31.", Runtime::ExceptionKind::Argument);
}

// Reads queriesHitTriggers when the filter is built, so a change to the setting applies from the
// next query on.
Physics2DWorld::Filter MakeFilter(int layerMask, float minDepth, float maxDepth) {
    return {layerMask, minDepth, maxDepth, S().queriesHitTriggers};
}

// The element type must be exactly RaycastHit2D, since QueryResults compares the type objects by
// address.
Runtime::Array& HitResults(const Runtime::ArrayPtr& results) {
    return QueryResults(results, Runtime::TypeOf<RaycastHit2D>());
}

// Only an array whose element type is Collider2D itself passes; one declared for BoxCollider2D is
// refused, because a query may also find circles.
Runtime::Array& ColliderResults(const Runtime::ArrayPtr& results) {
    return QueryResults(results, Collider2D::StaticType());
}

// Sets only the fields a circle needs; size and angle keep the defaults of Shape. The kind must be
// set along with them, as it tells the two shapes apart.
Physics2DWorld::Shape Circle(const Vector2& center, float radius) {
    Physics2DWorld::Shape shape;
    shape.kind = Physics2DWorld::Shape::Kind::Circle;
    shape.center = center;
    shape.radius = radius;
    return shape;
}

// The size is the full width and height, not half extents: OverlapAreaAll passes the whole
// distance between its corners.
Physics2DWorld::Shape Box(const Vector2& center, const Vector2& size, float angle) {
    Physics2DWorld::Shape shape;
    shape.kind = Physics2DWorld::Shape::Kind::Box;
    shape.center = center;
    shape.size = size;
    shape.angle = angle;
    return shape;
}

} // namespace

bool Physics2D::get_queriesHitTriggers() {
    return S().queriesHitTriggers;
}
void Physics2D::set_queriesHitTriggers(bool value) {
    S().queriesHitTriggers = value;
}
bool Physics2D::get_queriesStartInColliders() {
    return S().queriesStartInColliders;
}
void Physics2D::set_queriesStartInColliders(bool value) {
    S().queriesStartInColliders = value;
}

// Runs the full query and keeps the first entry, so the order in which the world returns colliders
// decides the answer. Null means nothing was found.
std::shared_ptr<Collider2D> Physics2D::OverlapPoint(const Vector2& point, int layerMask, float minDepth,
                                                    float maxDepth) {
    auto all = OverlapPointAll(point, layerMask, minDepth, maxDepth);
    return all.empty() ? nullptr : all.front();
}

std::vector<std::shared_ptr<Collider2D>> Physics2D::OverlapPointAll(const Vector2& point, int layerMask,
                                                                    float minDepth, float maxDepth) {
    return Physics2DWorld::Get().OverlapPoint(point, MakeFilter(layerMask, minDepth, maxDepth));
}

// A miss is reported as a default-built RaycastHit2D, not as an error, so callers have to look at
// the hit itself to tell the two apart.
RaycastHit2D Physics2D::Raycast(const Vector2& origin, const Vector2& direction, float distance,
                                int layerMask, float minDepth, float maxDepth) {
    auto hits = RaycastAll(origin, direction, distance, layerMask, minDepth, maxDepth);
    return hits.empty() ? RaycastHit2D() : hits.front();
}

// queriesStartInColliders travels beside the filter, not in it, because it matters only to queries
// that move from a start point; the overlap queries do without it.
std::vector<RaycastHit2D> Physics2D::RaycastAll(const Vector2& origin, const Vector2& direction,
                                                float distance, int layerMask, float minDepth,
                                                float maxDepth) {
    return Physics2DWorld::Get().Raycast(
        origin, direction, distance, MakeFilter(layerMask, minDepth, maxDepth), S().queriesStartInColliders);
}

// NAME is pasted into the getter, the setter and the Settings field, so all three must be spelled
// alike. A new plain setting needs a field in Settings, the two declarations in the class and one
// line below. Values are stored as given, with no range check.
#define ORRIN_PHYSICS2D_SETTING(T, NAME)                                                                     \
    T Physics2D::get_##NAME() {                                                                              \
        return S().NAME;                                                                                     \
    }                                                                                                        \
    void Physics2D::set_##NAME(T value) {                                                                    \
        S().NAME = value;                                                                                    \
    }
ORRIN_PHYSICS2D_SETTING(int, velocityIterations)
ORRIN_PHYSICS2D_SETTING(int, positionIterations)
ORRIN_PHYSICS2D_SETTING(bool, callbacksOnDisable)
ORRIN_PHYSICS2D_SETTING(bool, reuseCollisionCallbacks)
ORRIN_PHYSICS2D_SETTING(bool, autoSyncTransforms)
ORRIN_PHYSICS2D_SETTING(float, velocityThreshold)
ORRIN_PHYSICS2D_SETTING(float, maxLinearCorrection)
ORRIN_PHYSICS2D_SETTING(float, maxAngularCorrection)
ORRIN_PHYSICS2D_SETTING(float, maxTranslationSpeed)
ORRIN_PHYSICS2D_SETTING(float, maxRotationSpeed)
ORRIN_PHYSICS2D_SETTING(float, defaultContactOffset)
ORRIN_PHYSICS2D_SETTING(float, baumgarteScale)
ORRIN_PHYSICS2D_SETTING(float, baumgarteTOIScale)
ORRIN_PHYSICS2D_SETTING(float, timeToSleep)
ORRIN_PHYSICS2D_SETTING(float, linearSleepTolerance)
ORRIN_PHYSICS2D_SETTING(float, angularSleepTolerance)
#undef ORRIN_PHYSICS2D_SETTING

const Vector2& Physics2D::get_gravity() {
    return S().gravity;
}
// get_gravity returns a reference to this stored vector, so a caller that keeps the reference sees
// the new value after this call, while one that copied it does not.
void Physics2D::set_gravity(const Vector2& value) {
    S().gravity = value;
}

// The array is checked before the query runs, so a null or wrongly typed one throws without any
// search; the other NonAlloc forms keep this order. With five colliders found and room for three,
// three are written and 3 is returned. With two found, the third slot keeps its old content, so
// callers must read only up to the returned count.
int Physics2D::OverlapPointNonAlloc(const Vector2& point, const Runtime::ArrayPtr& results, int layerMask,
                                    float minDepth, float maxDepth) {
    auto& array = ColliderResults(results);
    return WriteQueryResults(OverlapPointAll(point, layerMask, minDepth, maxDepth), array);
}

int Physics2D::RaycastNonAlloc(const Vector2& origin, const Vector2& direction,
                               const Runtime::ArrayPtr& results, float distance, int layerMask,
                               float minDepth, float maxDepth) {
    auto& array = HitResults(results);
    return WriteQueryResults(RaycastAll(origin, direction, distance, layerMask, minDepth, maxDepth), array);
}

// The direction is passed on unnormalized and the length goes in separately as the distance. From
// (1, 1) to (4, 5) the direction is (3, 4) and the distance 5.
std::vector<RaycastHit2D> Physics2D::LinecastAll(const Vector2& start, const Vector2& end, int layerMask,
                                                 float minDepth, float maxDepth) {
    Vector2 d = end - start;
    // A segment of no length asks what lies at its point, as a ray of no direction does.
    return RaycastAll(start, d, d.get_magnitude(), layerMask, minDepth, maxDepth);
}

int Physics2D::LinecastNonAlloc(const Vector2& start, const Vector2& end, const Runtime::ArrayPtr& results,
                                int layerMask, float minDepth, float maxDepth) {
    auto& array = HitResults(results);
    return WriteQueryResults(LinecastAll(start, end, layerMask, minDepth, maxDepth), array);
}

// The circle starts at origin and is moved along direction by the world; depth limits, layers and
// the trigger setting go in through the filter, as for a ray.
std::vector<RaycastHit2D> Physics2D::CircleCastAll(const Vector2& origin, float radius,
                                                   const Vector2& direction, float distance, int layerMask,
                                                   float minDepth, float maxDepth) {
    return Physics2DWorld::Get().Cast(Circle(origin, radius), direction, distance,
                                      MakeFilter(layerMask, minDepth, maxDepth), S().queriesStartInColliders);
}

int Physics2D::CircleCastNonAlloc(const Vector2& origin, float radius, const Vector2& direction,
                                  const Runtime::ArrayPtr& results, float distance, int layerMask,
                                  float minDepth, float maxDepth) {
    auto& array = HitResults(results);
    return WriteQueryResults(
        CircleCastAll(origin, radius, direction, distance, layerMask, minDepth, maxDepth), array);
}

std::vector<RaycastHit2D> Physics2D::BoxCastAll(const Vector2& origin, const Vector2& size, float angle,
                                                const Vector2& direction, float distance, int layerMask,
                                                float minDepth, float maxDepth) {
    return Physics2DWorld::Get().Cast(Box(origin, size, angle), direction, distance,
                                      MakeFilter(layerMask, minDepth, maxDepth), S().queriesStartInColliders);
}

int Physics2D::BoxCastNonAlloc(const Vector2& origin, const Vector2& size, float angle,
                               const Vector2& direction, const Runtime::ArrayPtr& results, float distance,
                               int layerMask, float minDepth, float maxDepth) {
    auto& array = HitResults(results);
    return WriteQueryResults(
        BoxCastAll(origin, size, angle, direction, distance, layerMask, minDepth, maxDepth), array);
}

// Takes a 3D ray, so origin and direction go to the world with their depth. There is no minDepth
// or maxDepth here, and the layer mask is passed directly in place of a Filter.
std::vector<RaycastHit2D> Physics2D::GetRayIntersectionAll(const Ray& ray, float distance, int layerMask) {
    return Physics2DWorld::Get().RayIntersection(ray.get_origin(), ray.get_direction(), distance, layerMask);
}

int Physics2D::GetRayIntersectionNonAlloc(const Ray& ray, const Runtime::ArrayPtr& results, float distance,
                                          int layerMask) {
    auto& array = HitResults(results);
    return WriteQueryResults(GetRayIntersectionAll(ray, distance, layerMask), array);
}

std::vector<std::shared_ptr<Collider2D>> Physics2D::OverlapCircleAll(const Vector2& point, float radius,
                                                                     int layerMask, float minDepth,
                                                                     float maxDepth) {
    return Physics2DWorld::Get().Overlap(Circle(point, radius), MakeFilter(layerMask, minDepth, maxDepth));
}

int Physics2D::OverlapCircleNonAlloc(const Vector2& point, float radius, const Runtime::ArrayPtr& results,
                                     int layerMask, float minDepth, float maxDepth) {
    auto& array = ColliderResults(results);
    return WriteQueryResults(OverlapCircleAll(point, radius, layerMask, minDepth, maxDepth), array);
}

std::vector<std::shared_ptr<Collider2D>> Physics2D::OverlapBoxAll(const Vector2& point, const Vector2& size,
                                                                  float angle, int layerMask, float minDepth,
                                                                  float maxDepth) {
    return Physics2DWorld::Get().Overlap(Box(point, size, angle), MakeFilter(layerMask, minDepth, maxDepth));
}

int Physics2D::OverlapBoxNonAlloc(const Vector2& point, const Vector2& size, float angle,
                                  const Runtime::ArrayPtr& results, int layerMask, float minDepth,
                                  float maxDepth) {
    auto& array = ColliderResults(results);
    return WriteQueryResults(OverlapBoxAll(point, size, angle, layerMask, minDepth, maxDepth), array);
}

// The corners may come in any order, because the midpoint is symmetric and abs drops the sign of
// each difference. Corners (4, 1) and (0, 3) give center (2, 2) and size (4, 2), tested as a box
// with angle 0.
std::vector<std::shared_ptr<Collider2D>> Physics2D::OverlapAreaAll(const Vector2& pointA,
                                                                   const Vector2& pointB, int layerMask,
                                                                   float minDepth, float maxDepth) {
    Vector2 center = (pointA + pointB) * 0.5f;
    Vector2 size{std::abs(pointB.x - pointA.x), std::abs(pointB.y - pointA.y)};
    return OverlapBoxAll(center, size, 0, layerMask, minDepth, maxDepth);
}

int Physics2D::OverlapAreaNonAlloc(const Vector2& pointA, const Vector2& pointB,
                                   const Runtime::ArrayPtr& results, int layerMask, float minDepth,
                                   float maxDepth) {
    auto& array = ColliderResults(results);
    return WriteQueryResults(OverlapAreaAll(pointA, pointB, layerMask, minDepth, maxDepth), array);
}

// A set bit means the two layers collide, so ignoring clears it. Both rows are changed to keep the
// matrix symmetric: ignoring layers 2 and 5 clears bit 5 in row 2 and bit 2 in row 5. The shift
// uses 1u because layer 31 needs the top bit.
void Physics2D::IgnoreLayerCollision(int layer1, int layer2, bool ignore) {
    CheckLayer(layer1);
    CheckLayer(layer2);
    auto m = Physics2DWorld::Get().LayerMatrix();
    auto set = [&](int a, int b) {
        if (ignore)
            m[static_cast<size_t>(a)] &= ~(1u << b);
        else
            m[static_cast<size_t>(a)] |= 1u << b;
    };
    set(layer1, layer2);
    set(layer2, layer1);
    // m is a copy, so the edits take effect only once it is written back.
    Physics2DWorld::Get().SetLayerMatrix(m);
}

// One row is enough because IgnoreLayerCollision writes both. The bit means "collides", hence the
// comparison with zero to answer "ignored".
bool Physics2D::GetIgnoreLayerCollision(int layer1, int layer2) {
    CheckLayer(layer1);
    CheckLayer(layer2);
    return ((Physics2DWorld::Get().LayerMatrix()[static_cast<size_t>(layer1)] >> layer2) & 1u) == 0;
}

// The row is returned as a signed int, so a layer that collides with all 32 layers reads as -1.
int Physics2D::GetLayerCollisionMask(int layer) {
    CheckLayer(layer);
    return static_cast<int>(Physics2DWorld::Get().LayerMatrix()[static_cast<size_t>(layer)]);
}

// Goes through IgnoreLayerCollision for each layer so that the other rows follow. With layer 3 and
// mask 5, layers 0 and 2 collide with layer 3 and the remaining 30 do not; bit 3 in every row is
// set or cleared to match. The cast to unsigned keeps the shift free of sign bits.
void Physics2D::SetLayerCollisionMask(int layer, int mask) {
    CheckLayer(layer);
    for (int other = 0; other < 32; ++other)
        IgnoreLayerCollision(layer, other, ((static_cast<unsigned>(mask) >> other) & 1u) == 0);
}

void Physics2D::Simulate() {
    Physics2DWorld::Get().Step();
}

bool Physics2D::Simulate(float) {
    Physics2DWorld::Get().Step();
    return true;
}

void Physics2D::SyncTransforms() {
    Physics2DWorld::Get().Sync();
}

// Delivers one trigger event to the scripts on target. An inactive target gets nothing, whatever
// the phase, so an Exit is not delivered to it either.
void Physics2D::SendTrigger(TriggerPhase phase, const std::shared_ptr<GameObject>& target,
                            const std::shared_ptr<Collider2D>& other) {
    const auto& go = Runtime::CheckNotNull(target);
    if (!go.get_activeInHierarchy())
        return;
    for (const auto& component : go.GetComponents(MonoBehaviour::StaticType())) {
        auto* script = static_cast<MonoBehaviour*>(component.get());
        // Checked again for each script, because a handler that ran earlier in this loop may have
        // destroyed or disabled a later one.
        if (!Object::IsAlive(script) || !script->get_isActiveAndEnabled())
            continue;
        // The try sits inside the loop so that one script's exception is logged and the next
        // script still gets its event.
        try {
            if (phase == TriggerPhase::Enter)
                script->OnTriggerEnter2D(other);
            else if (phase == TriggerPhase::Stay)
                script->OnTriggerStay2D(other);
            else
                script->OnTriggerExit2D(other);
        } catch (const std::exception& e) {
            Debug::LogException(e);
        }
    }
}

// Restores every setting, gravity included, and fills all 32 rows with ones so that every pair of
// layers collides again.
void Physics2D::ResetSettings() {
    S() = Settings();
    std::array<uint32_t, 32> all;
    all.fill(~0u);
    Physics2DWorld::Get().SetLayerMatrix(all);
}

// The hit holds only a weak reference, so it does not keep the collider's memory alive. Lock can
// still succeed for an object that has been destroyed but is held elsewhere, so IsAlive is tested
// as well.
std::shared_ptr<Collider2D> RaycastHit2D::get_collider() const {
    auto collider = colliderRef.lock();
    return Object::IsAlive(collider) ? collider : nullptr;
}

// Holds the locked collider in a local so it stays in memory through both uses. A collider without
// an owner yields null.
std::shared_ptr<Transform> RaycastHit2D::get_transform() const {
    auto collider = get_collider();
    return collider && collider->GetOwner() ? collider->get_transform() : nullptr;
}

// Copies only the collider's own values. World membership is not copied; the new collider enters
// the world through its own OnComponentEnable.
Collider2D::Collider2D(const Collider2D& other)
    : Behaviour(other), isTrigger_(other.isTrigger_), offset_(other.offset_) {}

// The field is written before ShapeChanged so that anything it triggers sees the new value;
// set_offset keeps the same order.
void Collider2D::set_isTrigger(bool value) {
    isTrigger_ = value;
    ShapeChanged();
}

void Collider2D::set_offset(const Vector2& offset) {
    offset_ = offset;
    ShapeChanged();
}

// The world works in two dimensions, so the box is flat at z = 0. When the world reports no bounds
// for this collider, a default-built Bounds is returned.
Bounds Collider2D::get_bounds() const {
    Vector2 min, max;
    Bounds bounds;
    if (Physics2DWorld::Get().Bounds(*this, min, max))
        bounds.SetMinMax({min.x, min.y, 0}, {max.x, max.y, 0});
    return bounds;
}

bool Collider2D::OverlapPoint(const Vector2& point) const {
    return Physics2DWorld::Get().TestPoint(*this, point);
}

// The base class is enabled before the collider joins the world, and OnComponentDisable undoes the
// two steps in reverse.
void Collider2D::OnComponentEnable() {
    Behaviour::OnComponentEnable();
    Physics2DWorld::Get().Add(*this);
}

void Collider2D::OnComponentDisable() {
    Physics2DWorld::Get().Remove(*this);
    Behaviour::OnComponentDisable();
}

} // namespace Engine
