/*
 * Limits raycasts to the mask's rectangle and supplies the graphic beside it with a separate copy
 * of its material. Switching the mask on or off, or changing whether its graphic shows, marks that
 * graphic's material dirty. GetModifiedMaterial hands out the copy while the mask is active and
 * has a graphic, and the base material otherwise.
 */
#include "Engine/UI/Mask.h"
#include "Engine/Camera/Camera.h"
#include "Engine/Rendering/Material.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/RectTransform.h"
#include "Engine/UI/Graphic.h"
#include "Engine/UI/RectTransformUtility.h"

namespace Engine {

std::vector<const Runtime::Type*> Mask::RequiredComponents() {
    return {&RectTransform::StaticType()};
}

void Mask::set_showMaskGraphic(bool value) {
    if (showMaskGraphic_ == value)
        return;
    showMaskGraphic_ = value;
    MarkGraphicDirty();
}

std::shared_ptr<RectTransform> Mask::get_rectTransform() const {
    return std::dynamic_pointer_cast<RectTransform>(get_transform());
}

std::shared_ptr<Graphic> Mask::get_graphic() const {
    if (!GetOwner())
        return nullptr;
    return GetOwner()->GetComponent<Graphic>();
}

bool Mask::MaskEnabled() const {
    return IsActive() && get_graphic() != nullptr;
}

bool Mask::IsRaycastLocationValid(const Vector2& screenPoint,
                                  const std::shared_ptr<Camera>& eventCamera) const {
    // A mask that is off does not restrict anything, so every point passes; an enabled one without
    // a RectTransform rejects them all.
    if (!get_isActiveAndEnabled())
        return true;
    auto rt = get_rectTransform();
    return rt && RectTransformUtility::RectangleContainsScreenPoint(rt.get(), screenPoint, eventCamera.get());
}

std::shared_ptr<Material> Mask::GetModifiedMaterial(const std::shared_ptr<Material>& baseMaterial) {
    if (!MaskEnabled() || !baseMaterial)
        return baseMaterial;
    // One copy is made per base material and reused until a different base arrives, so repeated
    // calls return the same object.
    if (baseMaterial != base_) {
        base_ = baseMaterial;
        stencil_ = std::make_shared<Material>(*baseMaterial);
    }
    return stencil_;
}

void Mask::OnComponentEnable() {
    UIBehaviour::OnComponentEnable();
    MarkGraphicDirty();
}

void Mask::OnComponentDisable() {
    UIBehaviour::OnComponentDisable();
    MarkGraphicDirty();
}

void Mask::MarkGraphicDirty() const {
    if (auto graphic = get_graphic())
        graphic->SetMaterialDirty();
}

} // namespace Engine
