#pragma once

#include "Engine/Bounds.h"
#include "Engine/Component.h"

#include <memory>
#include <string>
#include <vector>

namespace Engine {

class Material;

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
    // Enabled on an active object with something to draw; a headless engine sees everything it draws.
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

    // The world bounds of what is drawn: the local bounds carried through the transform.
    Bounds get_bounds() const;
    Bounds get_localBounds() const { return LocalBounds(); }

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
    int get_shadowCastingMode() const { return shadowCastingMode_; }
    void set_shadowCastingMode(int mode) { shadowCastingMode_ = mode; }
    bool get_forceRenderingOff() const { return forceRenderingOff_; }
    void set_forceRenderingOff(bool value) { forceRenderingOff_ = value; }

protected:
    bool IsEnabledSelf() const override { return enabled_; }
    // What this renderer draws in its own space; empty by default.
    virtual Bounds LocalBounds() const { return {}; }

private:
    std::vector<std::shared_ptr<Material>> materials_;
    std::vector<bool> instanced_;
    std::string sortingLayerName_ = "Default";
    int sortingLayerID_ = 0;
    int sortingOrder_ = 0;
    int rendererPriority_ = 0;
    int shadowCastingMode_ = 1;
    bool receiveShadows_ = true;
    bool forceRenderingOff_ = false;
    bool enabled_ = true;
};

} // namespace Engine
