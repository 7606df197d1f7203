/*
 * Stores an alpha clamped to 0 to 1 and an interactable flag; when that flag really changes, the
 * selectables found below the group's object are told.
 */
#include "Engine/UI/CanvasGroup.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/UI/Selectable.h"

#include <algorithm>

namespace Engine {

void CanvasGroup::set_alpha(float value) {
    alpha_ = std::clamp(value, 0.0f, 1.0f);
}

void CanvasGroup::set_interactable(bool value) {
    // Setting the same value again skips the walk through the children.
    if (interactable_ == value)
        return;
    interactable_ = value;
    if (!GetOwner())
        return;
    for (const auto& component : GetComponentsInChildren(Selectable::StaticType()))
        static_cast<Selectable&>(*component).OnCanvasGroupChanged();
}

} // namespace Engine
