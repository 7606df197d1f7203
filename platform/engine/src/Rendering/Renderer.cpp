/*
 * Holds what renderers have in common: the enabled state, the material slots, world bounds and
 * visibility. Shared materials are stored as given, while get_material and get_materials swap them
 * for private copies on first use. The instanced_ flags run parallel to materials_, so code that
 * changes the number of slots must change both.
 */
#include "Engine/Rendering/Renderer.h"
#include "Engine/Camera/Camera.h"
#include "Engine/Math/Matrix4x4.h"
#include "Engine/Rendering/Material.h"
#include "Engine/Rendering/ReflectionProbeBlendInfo.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/ObjectRemap.h"
#include "Engine/Scene/Transform.h"

#include <cmath>

namespace Engine {

void Renderer::set_enabled(bool enabled) {
    CheckAlive();
    // Setting the same value again stops here, so activation is refreshed only on a real change.
    if (enabled_ == enabled)
        return;
    enabled_ = enabled;
    RefreshActivation();
}

bool Renderer::get_isVisible() const {
    const GameObject* owner = GetOwner();
    // The camera test comes last, so the bounds are not computed for a renderer that is off or
    // inactive.
    return enabled_ && !forceRenderingOff_ && owner && owner->get_activeInHierarchy() &&
           Camera::SeenThisFrame(get_bounds(), owner->get_layer());
}

std::shared_ptr<Material> Renderer::get_sharedMaterial() const {
    return materials_.empty() ? nullptr : materials_.front();
}

void Renderer::set_sharedMaterial(std::shared_ptr<Material> material) {
    if (materials_.empty()) {
        materials_.push_back(std::move(material));
        instanced_.push_back(false);
        return;
    }
    materials_.front() = std::move(material);
    // The new material counts as shared, so the next get_materials copies it, even if it was
    // itself an instance.
    instanced_.front() = false;
}

void Renderer::set_sharedMaterials(std::vector<std::shared_ptr<Material>> materials) {
    materials_ = std::move(materials);
    instanced_.assign(materials_.size(), false);
}

std::shared_ptr<Material> Renderer::get_material() {
    if (materials_.empty())
        return nullptr;
    // This makes private copies for all slots, not just the first.
    return get_materials().front();
}

const std::vector<std::shared_ptr<Material>>& Renderer::get_materials() {
    for (size_t i = 0; i < materials_.size(); ++i) {
        // Slots already copied are skipped, so repeated calls return the same instances; empty or
        // destroyed materials stay as they are.
        if (instanced_[i] || !Object::IsAlive(materials_[i]))
            continue;
        auto copy = std::make_shared<Material>(*materials_[i]);
        copy->set_name(materials_[i]->get_name() + " (Instance)");
        materials_[i] = std::move(copy);
        instanced_[i] = true;
    }
    return materials_;
}

Bounds Renderer::get_bounds() const {
    // A world box that was set explicitly wins over the one derived from the mesh and transform.
    if (worldBounds_)
        return *worldBounds_;
    Bounds local = get_localBounds();
    const Matrix4x4 m = LocalBoundsToWorld();
    Vector3 center = m.MultiplyPoint3x4(local.center);
    Vector3 e = local.extents;
    // The world box of the eight corners is the centre plus the absolute matrix times the extents.
    Vector3 extents;
    for (int row = 0; row < 3; ++row) {
        float sum = 0;
        // Absolute values keep rotated axes from cancelling out: a quarter turn about z makes
        // extents (2, 1, 1) into (1, 2, 1).
        for (int col = 0; col < 3; ++col)
            sum += std::abs(m(row, col)) * e[col];
        extents[row] = sum;
    }
    Bounds world;
    world.center = center;
    world.extents = extents;
    return world;
}

Matrix4x4 Renderer::get_localToWorldMatrix() const {
    const GameObject* owner = GetOwner();
    // Without an owner, local space counts as world space.
    return owner ? owner->get_transform()->get_localToWorldMatrix() : Matrix4x4::get_identity();
}

Matrix4x4 Renderer::get_worldToLocalMatrix() const {
    const GameObject* owner = GetOwner();
    return owner ? owner->get_transform()->get_worldToLocalMatrix() : Matrix4x4::get_identity();
}

void Renderer::GetClosestReflectionProbes(std::vector<ReflectionProbeBlendInfo>& result) const {
    result.clear();
}

void Renderer::RemapReferences(const ObjectRemap& remap) {
    // The base class remaps its own references first; this adds the two held here and leaves the
    // material slots alone.
    Component::RemapReferences(remap);
    remap.Remap(proxyVolume_);
    remap.Remap(probeAnchor_);
}

} // namespace Engine
