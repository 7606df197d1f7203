#pragma once

#include "Engine/Math/Bounds.h"
#include "Engine/Math/Ray.h"
#include "Engine/Math/Vector3.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/LayerMask.h"

#include <cstdint>

namespace Engine {

struct RaycastHit;

// A shape that 3D physics queries find. Only enabled colliders on active scene objects take part; their
// pose, scale and layer follow their transform and object.
class Collider : public Component {
    ORRIN_OBJECT_TYPE(Collider)

public:
    Collider() = default;
    Collider(const Collider& other);

    bool get_enabled() const { return enabled_; }
    void set_enabled(bool enabled);
    bool get_isTrigger() const { return isTrigger_; }
    void set_isTrigger(bool value);
    float get_contactOffset() const { return contactOffset_; }
    void set_contactOffset(float value) { contactOffset_ = value; }
    bool get_providesContacts() const { return providesContacts_; }
    void set_providesContacts(bool value) { providesContacts_ = value; }
    bool get_hasModifiableContacts() const { return hasModifiableContacts_; }
    void set_hasModifiableContacts(bool value) { hasModifiableContacts_ = value; }
    // Which of two colliders' include and exclude layers decide a contact between them: the higher.
    int get_layerOverridePriority() const { return layerOverridePriority_; }
    void set_layerOverridePriority(int value) { layerOverridePriority_ = value; }
    const LayerMask& get_includeLayers() const { return includeLayers_; }
    void set_includeLayers(const LayerMask& mask) { includeLayers_ = mask; }
    const LayerMask& get_excludeLayers() const { return excludeLayers_; }
    void set_excludeLayers(const LayerMask& mask) { excludeLayers_ = mask; }
    // The world box around the shape; empty for a collider outside the physics world.
    Bounds get_bounds() const;

    // A ray against this collider alone, triggers included.
    bool Raycast(const Ray& ray, RaycastHit& hitInfo, float maxDistance) const;
    // The point on the shape nearest to `position` (`position` itself inside it, or for a triangle mesh
    // or a collider outside the physics world).
    Vector3 ClosestPoint(const Vector3& position) const;
    Vector3 ClosestPointOnBounds(const Vector3& position) const {
        return get_bounds().ClosestPoint(position);
    }

    // Changes with every change of the shape, so the physics world knows when to rebuild it.
    uint64_t ShapeVersion() const noexcept { return shapeVersion_; }

protected:
    // Counts the change and lets the physics world rebuild the shape before the next query.
    void ShapeChanged();
    bool IsEnabledSelf() const override { return enabled_; }
    void OnComponentEnable() override;
    void OnComponentDisable() override;

private:
    bool enabled_ = true;
    bool isTrigger_ = false;
    bool providesContacts_ = false;
    bool hasModifiableContacts_ = false;
    int layerOverridePriority_ = 0;
    float contactOffset_ = 0.01f;
    LayerMask includeLayers_;
    LayerMask excludeLayers_;
    uint64_t shapeVersion_ = 0;
};

} // namespace Engine
