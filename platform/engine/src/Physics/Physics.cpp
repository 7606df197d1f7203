#include "Engine/Physics.h"
#include "Engine/BoxCollider.h"
#include "Engine/CapsuleCollider.h"
#include "Engine/Collider.h"
#include "Engine/GameObject.h"
#include "Engine/MeshCollider.h"
#include "Engine/SphereCollider.h"
#include "Engine/Transform.h"
#include "Physics/PhysicsWorld.h"
#include "Runtime/Exception.h"

#include <algorithm>

namespace Engine {

namespace {

struct Settings {
    bool queriesHitTriggers = true;
    bool queriesHitBackfaces = false;
    bool autoSyncTransforms = false;
    Vector3 gravity{0, -9.81f, 0};
};

Settings& S() {
    static Settings settings;
    return settings;
}

bool HitTriggers(QueryTriggerInteraction triggers) {
    if (triggers == QueryTriggerInteraction::UseGlobal)
        return S().queriesHitTriggers;
    return triggers == QueryTriggerInteraction::Collide;
}

std::vector<RaycastHit> Cast(const Ray& ray, float maxDistance, int layerMask,
                             QueryTriggerInteraction triggers, bool nearestOnly) {
    auto& world = PhysicsWorld::Get();
    if (S().autoSyncTransforms)
        world.Sync();
    else
        world.SyncChanged();
    PhysicsWorld::Query query{ray.get_origin(), ray.get_direction(), maxDistance, layerMask,
                              HitTriggers(triggers)};
    if (query.direction.get_sqrMagnitude() == 0)
        return {};
    return world.Raycast(query, nearestOnly);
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
const Vector3& Physics::get_gravity() {
    return S().gravity;
}
void Physics::set_gravity(const Vector3& gravity) {
    S().gravity = gravity;
}
void Physics::SyncTransforms() {
    PhysicsWorld::Get().Sync();
}
void Physics::ResetSettings() {
    S() = Settings();
}

bool Physics::Raycast(const Vector3& origin, const Vector3& direction, float maxDistance, int layerMask,
                      QueryTriggerInteraction triggers) {
    RaycastHit hit;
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
    size_t n = std::min(hits.size(), results.size());
    std::copy_n(hits.begin(), n, results.begin());
    return static_cast<int>(n);
}

bool Physics::Linecast(const Vector3& start, const Vector3& end, RaycastHit& hitInfo, int layerMask,
                       QueryTriggerInteraction triggers) {
    Vector3 d = end - start;
    return Raycast(Ray(start, d), hitInfo, d.get_magnitude(), layerMask, triggers);
}

std::shared_ptr<Collider> RaycastHit::get_collider() const {
    return PhysicsWorld::Get().FindCollider(colliderInstanceID);
}

std::shared_ptr<Transform> RaycastHit::get_transform() const {
    auto collider = get_collider();
    return collider && collider->GetOwner() ? collider->get_transform() : nullptr;
}

Collider::Collider(const Collider& other)
    : Component(other), enabled_(other.enabled_), isTrigger_(other.isTrigger_),
      providesContacts_(other.providesContacts_), contactOffset_(other.contactOffset_),
      includeLayers_(other.includeLayers_), excludeLayers_(other.excludeLayers_) {}

void Collider::set_enabled(bool enabled) {
    CheckAlive();
    if (enabled_ == enabled)
        return;
    enabled_ = enabled;
    RefreshActivation();
}

void Collider::ShapeChanged() {
    ++shapeVersion_;
    PhysicsWorld::Get().MarkChanged(*this);
}

void Collider::set_isTrigger(bool value) {
    isTrigger_ = value;
    ShapeChanged();
}

void Collider::OnComponentEnable() {
    Component::OnComponentEnable();
    PhysicsWorld::Get().Add(*this);
}

void Collider::OnComponentDisable() {
    PhysicsWorld::Get().Remove(*this);
    Component::OnComponentDisable();
}

Bounds Collider::get_bounds() const {
    Vector3 min, max;
    Bounds bounds;
    if (PhysicsWorld::Get().Bounds(*this, min, max))
        bounds.SetMinMax(min, max);
    return bounds;
}

bool Collider::Raycast(const Ray& ray, RaycastHit& hitInfo, float maxDistance) const {
    auto& world = PhysicsWorld::Get();
    if (S().autoSyncTransforms)
        world.Sync();
    else
        world.SyncChanged();
    PhysicsWorld::Query query{ray.get_origin(), ray.get_direction(), maxDistance, -1, true, this};
    auto hits = world.Raycast(query, true);
    if (hits.empty())
        return false;
    hitInfo = hits.front();
    return true;
}

void CapsuleCollider::set_direction(int direction) {
    if (direction < 0 || direction > 2)
        throw Runtime::Exception("A capsule's direction is 0, 1 or 2 (the x, y or z axis).",
                                 Runtime::ExceptionKind::Argument);
    direction_ = direction;
    ShapeChanged();
}

} // namespace Engine
