#pragma once

#include "Engine/Math/Vector2.h"
#include "Engine/UI/UIBehaviour.h"

#include <memory>

namespace Engine {

class Camera;
class Graphic;
class Material;
class RectTransform;

// The stencil mask: the graphic on its object clips the maskable graphics beneath it.
class Mask : public UIBehaviour {
    ORRIN_OBJECT_TYPE(Mask)

public:
    Mask() = default;
    Mask(const Mask&) = default;

    static std::vector<const Runtime::Type*> RequiredComponents();

    // Whether the mask's own graphic is drawn, or only clips.
    bool get_showMaskGraphic() const { return showMaskGraphic_; }
    void set_showMaskGraphic(bool value);
    std::shared_ptr<RectTransform> get_rectTransform() const;
    // The graphic on the mask's object; null when it has none.
    std::shared_ptr<Graphic> get_graphic() const;
    // Active with a graphic to clip by.
    bool MaskEnabled() const;
    // A disabled mask lets every point through; an enabled one only those inside its rectangle.
    bool IsRaycastLocationValid(const Vector2& screenPoint, const std::shared_ptr<Camera>& eventCamera) const;
    // The stencil variant of the base material while the mask clips: one per base material, made once;
    // the base itself otherwise.
    std::shared_ptr<Material> GetModifiedMaterial(const std::shared_ptr<Material>& baseMaterial);

protected:
    void OnComponentEnable() override;
    void OnComponentDisable() override;

private:
    void MarkGraphicDirty() const;

    bool showMaskGraphic_ = true;
    std::shared_ptr<Material> base_;
    std::shared_ptr<Material> stencil_;
};

} // namespace Engine
