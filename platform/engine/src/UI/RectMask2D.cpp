/*
 * Clips the maskable graphics at and below an object to its padded rectangle. PerformClipping
 * measures that rectangle in canvas space and hands it to the graphics, UpdateClipSoftness passes
 * on the soft edge separately, and disabling the component lifts the clip again. The setters just
 * store values, so a change reaches the graphics when those methods next run.
 */
#include "Engine/UI/RectMask2D.h"
#include "Engine/Camera/Camera.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/RectTransform.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/MaskableGraphic.h"
#include "Engine/UI/RectTransformUtility.h"

#include <algorithm>

namespace Engine {

namespace {

// The enabled maskable graphics at and below the mask's object.
template <class F> void ForEachMaskable(const RectMask2D& mask, F&& f) {
    if (!mask.GetOwner())
        return;
    for (const auto& component : mask.GetComponentsInChildren(MaskableGraphic::StaticType(), false)) {
        auto& graphic = static_cast<MaskableGraphic&>(*component);
        if (graphic.get_maskable())
            f(graphic);
    }
}

} // namespace

std::vector<const Runtime::Type*> RectMask2D::RequiredComponents() {
    return {&RectTransform::StaticType()};
}

void RectMask2D::set_padding(const Vector4& padding) {
    padding_ = padding;
}

void RectMask2D::set_softness(const Vector2Int& softness) {
    softness_ = {std::max(0, softness.x), std::max(0, softness.y)};
}

std::shared_ptr<RectTransform> RectMask2D::get_rectTransform() const {
    return std::dynamic_pointer_cast<RectTransform>(get_transform());
}

Rect RectMask2D::get_canvasRect() const {
    auto rt = get_rectTransform();
    if (!rt)
        return {};
    Rect r = rt->get_rect();
    // Padding is left, bottom, right, top in x, y, z, w; positive values shrink the clip and
    // negative ones widen it.
    float xMin = r.get_xMin() + padding_.x, yMin = r.get_yMin() + padding_.y;
    float xMax = r.get_xMax() - padding_.z, yMax = r.get_yMax() - padding_.w;
    auto canvas = std::static_pointer_cast<Canvas>(GetComponentInParent(Canvas::StaticType()));
    // Without a canvas above there is no common space, so the rectangle stays in the mask's own.
    if (!canvas)
        return Rect::MinMaxRect(xMin, yMin, xMax, yMax);
    const auto& space = canvas->get_transform();
    float lowX = 0, lowY = 0, highX = 0, highY = 0;
    bool first = true;
    // All four corners are needed because a rotated mask has its extremes at any of them; the
    // result is the upright box around it.
    for (Vector3 corner :
         {Vector3{xMin, yMin, 0}, Vector3{xMin, yMax, 0}, Vector3{xMax, yMin, 0}, Vector3{xMax, yMax, 0}}) {
        Vector3 p = space->InverseTransformPoint(rt->TransformPoint(corner));
        // The first corner seeds the extremes, or the initial zeros would pull the canvas origin
        // into the box.
        lowX = first ? p.x : std::min(lowX, p.x);
        lowY = first ? p.y : std::min(lowY, p.y);
        highX = first ? p.x : std::max(highX, p.x);
        highY = first ? p.y : std::max(highY, p.y);
        first = false;
    }
    return Rect::MinMaxRect(lowX, lowY, highX, highY);
}

bool RectMask2D::IsRaycastLocationValid(const Vector2& screenPoint,
                                        const std::shared_ptr<Camera>& eventCamera) const {
    // A disabled mask must not block rays to the graphics beneath it.
    if (!get_isActiveAndEnabled())
        return true;
    auto rt = get_rectTransform();
    return rt && RectTransformUtility::RectangleContainsScreenPoint(rt.get(), screenPoint, eventCamera.get(),
                                                                    padding_);
}

void RectMask2D::PerformClipping() {
    // An inactive mask still visits its graphics, to tell them that clipping is off.
    bool clips = IsActive();
    Rect clip = clips ? get_canvasRect() : Rect();
    ForEachMaskable(*this, [&](MaskableGraphic& graphic) { graphic.SetClipRect(clip, clips); });
}

void RectMask2D::UpdateClipSoftness() {
    Vector2 softness{static_cast<float>(softness_.x), static_cast<float>(softness_.y)};
    ForEachMaskable(*this, [&](MaskableGraphic& graphic) { graphic.SetClipSoftness(softness); });
}

void RectMask2D::OnComponentDisable() {
    UIBehaviour::OnComponentDisable();
    // Without this the graphics would keep the last rectangle after the mask stopped working.
    ForEachMaskable(*this, [](MaskableGraphic& graphic) { graphic.SetClipRect(Rect(), false); });
}

} // namespace Engine
