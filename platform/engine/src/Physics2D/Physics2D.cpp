#include "Engine/Physics2D.h"
#include "Engine/Collider2D.h"
#include "Engine/Debug.h"
#include "Engine/GameObject.h"
#include "Engine/MonoBehaviour.h"
#include "Physics2D/Physics2DWorld.h"
#include "Runtime/Exception.h"

#include <array>
#include <cstdint>

namespace Engine {

namespace {

struct Settings {
    bool queriesHitTriggers = true;
    bool queriesStartInColliders = true;
};

Settings& S() {
    static Settings settings;
    return settings;
}

void CheckLayer(int layer) {
    if (layer < 0 || layer > 31)
        throw Runtime::Exception("Layer numbers must be between 0 and 31.", Runtime::ExceptionKind::Argument);
}

Physics2DWorld::Filter MakeFilter(int layerMask, float minDepth, float maxDepth) {
    return {layerMask, minDepth, maxDepth, S().queriesHitTriggers};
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

std::shared_ptr<Collider2D> Physics2D::OverlapPoint(const Vector2& point, int layerMask, float minDepth,
                                                    float maxDepth) {
    auto all = OverlapPointAll(point, layerMask, minDepth, maxDepth);
    return all.empty() ? nullptr : all.front();
}

std::vector<std::shared_ptr<Collider2D>> Physics2D::OverlapPointAll(const Vector2& point, int layerMask,
                                                                    float minDepth, float maxDepth) {
    return Physics2DWorld::Get().OverlapPoint(point, MakeFilter(layerMask, minDepth, maxDepth));
}

RaycastHit2D Physics2D::Raycast(const Vector2& origin, const Vector2& direction, float distance,
                                int layerMask, float minDepth, float maxDepth) {
    auto hits = RaycastAll(origin, direction, distance, layerMask, minDepth, maxDepth);
    return hits.empty() ? RaycastHit2D() : hits.front();
}

std::vector<RaycastHit2D> Physics2D::RaycastAll(const Vector2& origin, const Vector2& direction,
                                                float distance, int layerMask, float minDepth,
                                                float maxDepth) {
    return Physics2DWorld::Get().Raycast(
        origin, direction, distance, MakeFilter(layerMask, minDepth, maxDepth), S().queriesStartInColliders);
}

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
    Physics2DWorld::Get().SetLayerMatrix(m);
}

bool Physics2D::GetIgnoreLayerCollision(int layer1, int layer2) {
    CheckLayer(layer1);
    CheckLayer(layer2);
    return ((Physics2DWorld::Get().LayerMatrix()[static_cast<size_t>(layer1)] >> layer2) & 1u) == 0;
}

int Physics2D::GetLayerCollisionMask(int layer) {
    CheckLayer(layer);
    return static_cast<int>(Physics2DWorld::Get().LayerMatrix()[static_cast<size_t>(layer)]);
}

void Physics2D::SetLayerCollisionMask(int layer, int mask) {
    CheckLayer(layer);
    for (int other = 0; other < 32; ++other)
        IgnoreLayerCollision(layer, other, ((static_cast<unsigned>(mask) >> other) & 1u) == 0);
}

void Physics2D::Simulate() {
    Physics2DWorld::Get().Step();
}

void Physics2D::SendTrigger(TriggerPhase phase, const std::shared_ptr<GameObject>& target,
                            const std::shared_ptr<Collider2D>& other) {
    const auto& go = Runtime::CheckNotNull(target);
    if (!go.get_activeInHierarchy())
        return;
    for (const auto& component : go.GetComponents(MonoBehaviour::StaticType())) {
        auto* script = static_cast<MonoBehaviour*>(component.get());
        if (!Object::IsAlive(script) || !script->get_isActiveAndEnabled())
            continue;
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

void Physics2D::ResetSettings() {
    S() = Settings();
    std::array<uint32_t, 32> all;
    all.fill(~0u);
    Physics2DWorld::Get().SetLayerMatrix(all);
}

std::shared_ptr<Collider2D> RaycastHit2D::get_collider() const {
    auto collider = colliderRef.lock();
    return Object::IsAlive(collider) ? collider : nullptr;
}

std::shared_ptr<Transform> RaycastHit2D::get_transform() const {
    auto collider = get_collider();
    return collider && collider->GetOwner() ? collider->get_transform() : nullptr;
}

Collider2D::Collider2D(const Collider2D& other)
    : Behaviour(other), isTrigger_(other.isTrigger_), offset_(other.offset_) {}

void Collider2D::set_isTrigger(bool value) {
    isTrigger_ = value;
    ShapeChanged();
}

void Collider2D::set_offset(const Vector2& offset) {
    offset_ = offset;
    ShapeChanged();
}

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

void Collider2D::OnComponentEnable() {
    Behaviour::OnComponentEnable();
    Physics2DWorld::Get().Add(*this);
}

void Collider2D::OnComponentDisable() {
    Physics2DWorld::Get().Remove(*this);
    Behaviour::OnComponentDisable();
}

} // namespace Engine
