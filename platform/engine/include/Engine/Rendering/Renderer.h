#pragma once

#include "Engine/Math/Bounds.h"
#include "Engine/Math/Matrix4x4.h"
#include "Engine/Math/Vector4.h"
#include "Engine/Rendering/RenderingEnums.h"
#include "Engine/Scene/Component.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Engine {

class GameObject;
class Material;
class Transform;
struct ReflectionProbeBlendInfo;

// What draws a scene object: its materials, its sorting and whether it is drawn. Reading `material` or
// `materials` first replaces each shared material with a copy of its own (named "<name> (Instance)"),
// so changes reach this renderer only; later reads give the same copies until the shared materials are
// set again.
class Renderer : public Component {
    ORRIN_OBJECT_TYPE(Renderer)

public:
    Renderer() = default;
    Renderer(const Renderer& other) = default;

    bool get_enabled() const { return enabled_; }
    void set_enabled(bool enabled);
    // Enabled on an active object, not forced off, and with its bounds inside the view of a camera that
    // rendered in this frame.
    bool get_isVisible() const;

    std::shared_ptr<Material> get_sharedMaterial() const;
    void set_sharedMaterial(std::shared_ptr<Material> material);
    const std::vector<std::shared_ptr<Material>>& get_sharedMaterials() const { return materials_; }
    void set_sharedMaterials(std::vector<std::shared_ptr<Material>> materials);
    std::shared_ptr<Material> get_material();
    void set_material(std::shared_ptr<Material> material) { set_sharedMaterial(std::move(material)); }
    const std::vector<std::shared_ptr<Material>>& get_materials();
    void set_materials(std::vector<std::shared_ptr<Material>> materials) {
        set_sharedMaterials(std::move(materials));
    }
    void GetSharedMaterials(std::vector<std::shared_ptr<Material>>& materials) const {
        materials = materials_;
    }
    void GetMaterials(std::vector<std::shared_ptr<Material>>& materials) { materials = get_materials(); }
    bool HasPropertyBlock() const { return false; }

    // The world bounds of what is drawn: the local bounds carried through the transform. Either box can
    // be overridden; the reset returns it to what is drawn. An overridden local box moves with the
    // transform, an overridden world box stays where it was set.
    Bounds get_bounds() const;
    void set_bounds(const Bounds& bounds) { worldBounds_ = bounds; }
    Bounds get_localBounds() const { return localBounds_ ? *localBounds_ : LocalBounds(); }
    void set_localBounds(const Bounds& bounds) { localBounds_ = bounds; }
    void ResetBounds() { worldBounds_.reset(); }
    void ResetLocalBounds() { localBounds_.reset(); }

    // The transform's matrices; identity for a renderer on no scene object.
    Matrix4x4 get_localToWorldMatrix() const;
    Matrix4x4 get_worldToLocalMatrix() const;
    // The headless engine batches nothing.
    bool get_isPartOfStaticBatch() const { return false; }

    const std::string& get_sortingLayerName() const { return sortingLayerName_; }
    void set_sortingLayerName(std::string name) { sortingLayerName_ = std::move(name); }
    int get_sortingLayerID() const { return sortingLayerID_; }
    void set_sortingLayerID(int id) { sortingLayerID_ = id; }
    int get_sortingOrder() const { return sortingOrder_; }
    void set_sortingOrder(int order) { sortingOrder_ = order; }
    int get_rendererPriority() const { return rendererPriority_; }
    void set_rendererPriority(int priority) { rendererPriority_ = priority; }
    bool get_receiveShadows() const { return receiveShadows_; }
    void set_receiveShadows(bool value) { receiveShadows_ = value; }
    // Kept as given, also a value outside the enumeration.
    ShadowCastingMode get_shadowCastingMode() const { return shadowCastingMode_; }
    void set_shadowCastingMode(ShadowCastingMode mode) { shadowCastingMode_ = mode; }
    bool get_forceRenderingOff() const { return forceRenderingOff_; }
    void set_forceRenderingOff(bool value) { forceRenderingOff_ = value; }
    bool get_staticShadowCaster() const { return staticShadowCaster_; }
    void set_staticShadowCaster(bool value) { staticShadowCaster_ = value; }
    uint32_t get_renderingLayerMask() const { return renderingLayerMask_; }
    void set_renderingLayerMask(uint32_t mask) { renderingLayerMask_ = mask; }
    bool get_allowOcclusionWhenDynamic() const { return allowOcclusionWhenDynamic_; }
    void set_allowOcclusionWhenDynamic(bool value) { allowOcclusionWhenDynamic_ = value; }

    // Light probes: the object whose proxy volume lights this renderer instead of its own, and the
    // transform whose position probes are sampled at in place of the bounds' centre.
    const std::shared_ptr<GameObject>& get_lightProbeProxyVolumeOverride() const { return proxyVolume_; }
    void set_lightProbeProxyVolumeOverride(std::shared_ptr<GameObject> value) {
        proxyVolume_ = std::move(value);
    }
    const std::shared_ptr<Transform>& get_probeAnchor() const { return probeAnchor_; }
    void set_probeAnchor(std::shared_ptr<Transform> anchor) { probeAnchor_ = std::move(anchor); }
    // Lightmaps: -1 for none; the placement is the scale (x, y) and offset (z, w) into the lightmap.
    int get_lightmapIndex() const { return lightmapIndex_; }
    void set_lightmapIndex(int index) { lightmapIndex_ = index; }
    int get_realtimeLightmapIndex() const { return realtimeLightmapIndex_; }
    void set_realtimeLightmapIndex(int index) { realtimeLightmapIndex_ = index; }
    const Vector4& get_lightmapScaleOffset() const { return lightmapScaleOffset_; }
    void set_lightmapScaleOffset(const Vector4& value) { lightmapScaleOffset_ = value; }
    const Vector4& get_realtimeLightmapScaleOffset() const { return realtimeLightmapScaleOffset_; }
    void set_realtimeLightmapScaleOffset(const Vector4& value) { realtimeLightmapScaleOffset_ = value; }

    // The reflection probes that light this renderer, with their weights, in place of what `result`
    // held. The headless engine bakes no reflection probes, so none does.
    void GetClosestReflectionProbes(std::vector<ReflectionProbeBlendInfo>& result) const;

    void RemapReferences(const ObjectRemap& remap) override;

protected:
    bool IsEnabledSelf() const override { return enabled_; }
    // What this renderer draws in its own space; empty by default.
    virtual Bounds LocalBounds() const { return {}; }
    // Carries the local bounds into the world: the object's transform by default.
    virtual Matrix4x4 LocalBoundsToWorld() const { return get_localToWorldMatrix(); }

private:
    std::vector<std::shared_ptr<Material>> materials_;
    std::vector<bool> instanced_;
    std::string sortingLayerName_ = "Default";
    int sortingLayerID_ = 0;
    int sortingOrder_ = 0;
    int rendererPriority_ = 0;
    ShadowCastingMode shadowCastingMode_ = ShadowCastingMode::On;
    bool receiveShadows_ = true;
    bool forceRenderingOff_ = false;
    bool staticShadowCaster_ = false;
    bool allowOcclusionWhenDynamic_ = true;
    bool enabled_ = true;
    uint32_t renderingLayerMask_ = 1;
    std::optional<Bounds> worldBounds_;
    std::optional<Bounds> localBounds_;
    std::shared_ptr<GameObject> proxyVolume_;
    std::shared_ptr<Transform> probeAnchor_;
    int lightmapIndex_ = -1;
    int realtimeLightmapIndex_ = -1;
    Vector4 lightmapScaleOffset_{1, 1, 0, 0};
    Vector4 realtimeLightmapScaleOffset_{1, 1, 0, 0};
};

} // namespace Engine
