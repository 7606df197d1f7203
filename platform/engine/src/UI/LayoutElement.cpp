/*
 * Marks the element's rectangle for a layout rebuild, provided the element has an owner and is
 * active.
 */
#include "Engine/UI/LayoutElement.h"

#include "Engine/Scene/RectTransform.h"
#include "Engine/UI/LayoutRebuilder.h"

#include <memory>

namespace Engine {

void LayoutElement::SetDirty() {
    if (!GetOwner() || !IsActive())
        return;
    if (auto rect = std::dynamic_pointer_cast<RectTransform>(get_transform()))
        LayoutRebuilder::MarkLayoutForRebuild(rect);
}

} // namespace Engine
