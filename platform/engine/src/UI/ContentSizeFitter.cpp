/*
 * Resizes its own rect along one axis at a time to the minimum or preferred size that
 * LayoutUtility reports. Changing a fit mode does not resize at once: it marks the rect for a
 * layout rebuild, and HandleSelfFittingAlongAxis does the sizing for the axis it is given.
 */
#include "Engine/UI/ContentSizeFitter.h"

#include "Engine/Scene/RectTransform.h"
#include "Engine/UI/LayoutRebuilder.h"
#include "UI/LayoutUtility.h"

#include <memory>

namespace Engine {

void ContentSizeFitter::set_horizontalFit(FitMode value) {
    if (horizontalFit_ == value)
        return;
    horizontalFit_ = value;
    SetDirty();
}

void ContentSizeFitter::set_verticalFit(FitMode value) {
    if (verticalFit_ == value)
        return;
    verticalFit_ = value;
    SetDirty();
}

void ContentSizeFitter::HandleSelfFittingAlongAxis(int axis) {
    if (!GetOwner())
        return;
    auto* rect = dynamic_cast<RectTransform*>(get_transform().get());
    if (!rect)
        return;
    // A mode outside the table leaves the size alone, as Unconstrained does.
    const FitMode fit = axis == 0 ? horizontalFit_ : verticalFit_;
    if (fit == FitMode::MinSize)
        LayoutUtility::SetSizeWithCurrentAnchors(*rect, axis, LayoutUtility::GetMinSize(*rect, axis));
    else if (fit == FitMode::PreferredSize)
        LayoutUtility::SetSizeWithCurrentAnchors(*rect, axis, LayoutUtility::GetPreferredSize(*rect, axis));
}

void ContentSizeFitter::SetDirty() {
    // Without an owner or while inactive there is nothing to rebuild, so the new mode is simply
    // stored.
    if (!GetOwner() || !IsActive())
        return;
    if (auto rect = std::dynamic_pointer_cast<RectTransform>(get_transform()))
        LayoutRebuilder::MarkLayoutForRebuild(rect);
}

} // namespace Engine
