/*
 * Holds the common part of layout groups: it picks the children that take part, stores the size
 * totals for each axis and places a child at a given offset. The horizontal input pass has to run
 * first, because it rebuilds the child list. Replacing the padding goes through SetDirty, which
 * marks the rectangle for a later rebuild instead of laying out at once.
 */
#include "Engine/UI/LayoutGroup.h"

#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/RectTransform.h"
#include "Engine/UI/LayoutElement.h"
#include "Engine/UI/LayoutRebuilder.h"
#include "Runtime/Exception.h"

namespace Engine {

// The padding is cloned so that the two groups do not share one object; the child list and totals
// are not taken over.
LayoutGroup::LayoutGroup(const LayoutGroup& other)
    : UIBehaviour(other), padding_(std::make_shared<RectOffset>(*other.padding_)),
      childAlignment_(other.childAlignment_) {}

void LayoutGroup::set_padding(std::shared_ptr<RectOffset> value) {
    if (!value)
        Runtime::ThrowNullReference();
    // Compares the objects, not their numbers, so another object with equal padding still marks
    // the layout.
    if (value == padding_)
        return;
    padding_ = std::move(value);
    SetDirty();
}

void LayoutGroup::set_childAlignment(TextAnchor value) {
    Change(childAlignment_, value);
}

RectTransform& LayoutGroup::Rect() const {
    auto* rect = dynamic_cast<RectTransform*>(get_transform().get());
    if (!rect)
        throw Runtime::Exception("A layout group needs a RectTransform on its object",
                                 Runtime::ExceptionKind::InvalidOperation);
    return *rect;
}

void LayoutGroup::CalculateLayoutInputHorizontal() {
    rectChildren_.clear();
    if (!GetOwner())
        return;
    for (const auto& child : get_transform()->GetChildren()) {
        if (!child->get_activeInHierarchy())
            continue;
        auto rect = std::dynamic_pointer_cast<RectTransform>(child->get_transform());
        if (!rect)
            continue;
        bool ignored = false;
        for (const auto& c : child->GetComponents(Runtime::TypeOf<LayoutElement>())) {
            const auto& element = static_cast<const LayoutElement&>(*c);
            // One enabled layout element that asks to be ignored is enough to leave the child out,
            // whatever its other elements say.
            ignored = ignored || (element.get_isActiveAndEnabled() && element.get_ignoreLayout());
        }
        if (!ignored)
            rectChildren_.push_back(std::move(rect));
    }
}

void LayoutGroup::SetLayoutInputForAxis(float totalMin, float totalPreferred, float totalFlexible, int axis) {
    totalMin_[axis] = totalMin;
    totalPreferred_[axis] = totalPreferred;
    totalFlexible_[axis] = totalFlexible;
}

float LayoutGroup::Padding(int axis) const {
    return static_cast<float>(axis == 0 ? padding_->get_horizontal() : padding_->get_vertical());
}

float LayoutGroup::GetAlignmentOnAxis(int axis) const {
    int anchor = static_cast<int>(childAlignment_);
    if (anchor < 0 || anchor > 8)
        anchor = 0;
    // Column and row of a three by three grid become 0, 0.5 or 1: anchor 5 gives 5 % 3 = 2, so 1
    // across, and 5 / 3 = 1, so 0.5 down.
    return static_cast<float>(axis == 0 ? anchor % 3 : anchor / 3) * 0.5f;
}

float LayoutGroup::GetStartOffset(int axis, float requiredSpaceWithoutPadding) const {
    float requiredSpace = requiredSpaceWithoutPadding + Padding(axis);
    float availableSpace = Rect().get_rect().get_size()[axis];
    float surplusSpace = availableSpace - requiredSpace;
    float start = static_cast<float>(axis == 0 ? padding_->get_left() : padding_->get_top());
    // With 100 available, 60 required including padding, 10 on the left and alignment 0.5, the
    // start is 10 + 40 * 0.5 = 30. A negative surplus moves the start back in the same proportion.
    return start + surplusSpace * GetAlignmentOnAxis(axis);
}

void LayoutGroup::SetChildAlongAxis(RectTransform& child, int axis, float pos, float size) {
    const Vector2 topLeft{0, 1};
    if (child.get_anchorMin() != topLeft)
        child.set_anchorMin(topLeft);
    if (child.get_anchorMax() != topLeft)
        child.set_anchorMax(topLeft);
    Vector2 sizeDelta = child.get_sizeDelta();
    // A negative size means the child keeps its own size and is just positioned.
    if (size >= 0) {
        sizeDelta[axis] = size;
        child.set_sizeDelta(sizeDelta);
    } else {
        size = sizeDelta[axis];
    }
    float scale = child.get_localScale()[axis];
    Vector2 position = child.get_anchoredPosition();
    // Turns an edge distance into a pivot position. Vertical distances count downwards while y
    // grows upwards, hence the signs: pos 10, size 20, pivot 0.5 and scale 1 give y = -20.
    position[axis] = axis == 0 ? pos + size * child.get_pivot()[axis] * scale
                               : -pos - size * (1 - child.get_pivot()[axis]) * scale;
    child.set_anchoredPosition(position);
}

void LayoutGroup::SetDirty() {
    if (!GetOwner() || !IsActive())
        return;
    if (auto rect = std::dynamic_pointer_cast<RectTransform>(get_transform()))
        LayoutRebuilder::MarkLayoutForRebuild(rect);
}

} // namespace Engine
