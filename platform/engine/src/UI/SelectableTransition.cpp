// How a selectable shows its state, and which canvas groups let it act.
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/Transform.h"
#include "Engine/UI/AxisEventData.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/Graphic.h"
#include "Engine/UI/Selectable.h"
#include "Runtime/Exception.h"

namespace Engine {

void Selectable::set_colors(const ColorBlock& colors) {
    colors_ = colors;
    // The state has not changed, only its colours; forgetting the shown state stops
    // EvaluateAndTransition from returning early.
    shownState_.reset();
    EvaluateAndTransition(false);
}

void Selectable::set_interactable(bool value) {
    if (interactable_ == value)
        return;
    interactable_ = value;
    EvaluateAndTransition(false);
}

void Selectable::set_targetGraphic(std::shared_ptr<Graphic> graphic) {
    if (graphic == targetGraphic_)
        return;
    // The graphic left behind keeps its own colour.
    if (Object::IsAlive(targetGraphic_) && tinted_)
        targetGraphic_->CrossFadeColor(ownColor_, 0, true, true);
    targetGraphic_ = std::move(graphic);
    shownState_.reset();
    // Without this, the old graphic's ownColor_ could be carried over to the new one.
    tinted_.reset();
    EvaluateAndTransition(true);
}

// Walks from the owner up through its parents. An enabled group that is not interactable blocks
// the control; disabled groups are skipped.
bool Selectable::GroupsAllowInteraction() const {
    const GameObject* owner = GetOwner();
    if (owner == nullptr)
        return true;
    for (const Transform* t = owner->get_transform().get(); t; t = t->GetParentPointer()) {
        bool stop = false;
        for (const auto& component : t->GetOwner()->GetAllComponents()) {
            if (!component->GetType().IsAssignableTo(CanvasGroup::StaticType()))
                continue;
            const auto& group = static_cast<const CanvasGroup&>(*component);
            if (!group.get_enabled())
                continue;
            if (!group.get_interactable())
                return false;
            // A group that ignores its parents still counts itself, and the other groups on the
            // same object are checked before the walk ends.
            stop = stop || group.get_ignoreParentGroups();
        }
        if (stop)
            break;
    }
    return true;
}

// The order is the priority: a control that is selected, hovered and held shows Pressed, and
// Disabled outranks them all.
Selectable::SelectionState Selectable::get_currentSelectionState() const {
    if (!IsInteractable())
        return SelectionState::Disabled;
    if (pointerDown_)
        return SelectionState::Pressed;
    if (hasSelection_)
        return SelectionState::Selected;
    if (pointerInside_)
        return SelectionState::Highlighted;
    return SelectionState::Normal;
}

void Selectable::EvaluateAndTransition(bool instant) {
    if (!IsActive() || transition_ != Transition::ColorTint || !Object::IsAlive(targetGraphic_))
        return;
    const SelectionState state = get_currentSelectionState();
    // An instant call goes through even for the same state, as enabling or a new graphic needs the
    // colour put in place at once.
    if (!instant && shownState_ == state)
        return;
    shownState_ = state;
    Color tint = colors_.normalColor;
    switch (state) {
    case SelectionState::Normal:
        break;
    case SelectionState::Highlighted:
        tint = colors_.highlightedColor;
        break;
    case SelectionState::Pressed:
        tint = colors_.pressedColor;
        break;
    case SelectionState::Selected:
        tint = colors_.selectedColor;
        break;
    case SelectionState::Disabled:
        tint = colors_.disabledColor;
        break;
    }
    // The tint multiplies the graphic's own colour, as the designer or the script gave it: a colour the
    // graphic shows that the tint did not leave there is its own.
    if (!tinted_ || (!targetGraphic_->IsFading() && !(targetGraphic_->get_color() == *tinted_)))
        ownColor_ = targetGraphic_->get_color();
    // With an own colour of 0.5, a tint of 0.8 and a multiplier of 1, a channel is left at 0.4. If
    // it later reads 1 with no fade running, 1 becomes the own colour. During a fade the colour is
    // merely in between, so it is not taken.
    tinted_ = ownColor_ * tint * colors_.colorMultiplier;
    targetGraphic_->CrossFadeColor(*tinted_, instant ? 0 : colors_.fadeDuration, true, true);
}

void Selectable::OnMove(const std::shared_ptr<AxisEventData>& eventData) {
    auto& data = Runtime::CheckNotNull(eventData);
    std::shared_ptr<Selectable> next;
    switch (data.moveDir) {
    case MoveDirection::Left:
        next = FindSelectableOnLeft();
        break;
    case MoveDirection::Right:
        next = FindSelectableOnRight();
        break;
    case MoveDirection::Up:
        next = FindSelectableOnUp();
        break;
    case MoveDirection::Down:
        next = FindSelectableOnDown();
        break;
    case MoveDirection::None:
        break;
    }
    // An explicit link can point to an inactive control, so this is checked here. With no
    // neighbour the selection stays where it is.
    if (next && next->IsActive())
        data.set_selectedObject(next->get_gameObject());
}

} // namespace Engine
