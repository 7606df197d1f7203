/*
 * Turns pointer positions into a value within a range and reports changes to listeners. A press or
 * drag goes through UpdateDrag, which converts the position into a fraction of the rectangle, and
 * set_normalizedValue maps that fraction onto the range. New bounds or a new rounding mode push
 * the stored value back through Set, which clamps it, ignores an unchanged result and raises the
 * event. The direction decides which axis is read, whether the fraction is mirrored and which
 * navigation moves stay on the slider.
 */
#include "Engine/UI/Slider.h"
#include "Engine/Scene/ObjectRemap.h"
#include "Engine/Scene/RectTransform.h"
#include "Engine/UI/PointerEventData.h"
#include "Engine/UI/RectTransformUtility.h"
#include "Runtime/Exception.h"

#include <algorithm>
#include <cmath>

ORRIN_DEFINE_OBJECT_TYPE(Engine::Slider, "Slider", Engine::Selectable)
ORRIN_DEFINE_OBJECT_TYPE(Engine::Slider::SliderEvent, "Slider_SliderEvent", Engine::UnityEventBase)

namespace Engine {

void Slider::set_minValue(float value) {
    minValue_ = value;
    // The stored value may lie outside the new bound, so it is clamped again: with value 8,
    // raising the minimum to 9 gives 9 and notifies listeners.
    Set(value_, true);
}

void Slider::set_maxValue(float value) {
    maxValue_ = value;
    Set(value_, true);
}

void Slider::set_wholeNumbers(bool value) {
    wholeNumbers_ = value;
    Set(value_, true);
}

float Slider::ClampValue(float value) const {
    // The bounds may be set in reverse, and std::clamp is undefined when low exceeds high, so they
    // are ordered first.
    float low = std::min(minValue_, maxValue_);
    float high = std::max(minValue_, maxValue_);
    float clamped = std::clamp(value, low, high);
    return wholeNumbers_ ? std::round(clamped) : clamped;
}

void Slider::Set(float value, bool notify) {
    float clamped = ClampValue(value);
    if (clamped == value_)
        return;
    // Stored before the event, so a listener that reads the slider sees the new value, and one
    // that sets the same value again stops at the check above.
    value_ = clamped;
    if (notify && onValueChanged_)
        onValueChanged_->Invoke(value_);
}

void Slider::OnPointerDown(const PointerEventDataPtr& eventData) {
    const auto& data = Runtime::CheckNotNull(eventData);
    if (data.button != PointerEventData::InputButton::Left || !IsInteractable())
        return;
    Selectable::OnPointerDown(eventData);
    // The press itself already moves the value, without waiting for a drag.
    UpdateDrag(data);
}

void Slider::OnDrag(const PointerEventDataPtr& eventData) {
    const auto& data = Runtime::CheckNotNull(eventData);
    if (data.button != PointerEventData::InputButton::Left || !IsInteractable())
        return;
    UpdateDrag(data);
}

void Slider::OnInitializePotentialDrag(const PointerEventDataPtr& eventData) {
    // Lets a drag begin with the first pointer movement instead of after the pixel threshold.
    Runtime::CheckNotNull(eventData).useDragThreshold = false;
}

void Slider::UpdateDrag(const PointerEventData& eventData) {
    auto rt = std::dynamic_pointer_cast<RectTransform>(get_transform());
    if (!rt)
        return;
    Rect area = rt->get_rect();
    // The pointer is placed at the rectangle's own depth before it is brought into local space,
    // where the area's edges can be compared with it.
    Vector3 local =
        rt->InverseTransformPoint({eventData.position.x, eventData.position.y, rt->get_position().z});
    bool horizontal = direction_ == Direction::LeftToRight || direction_ == Direction::RightToLeft;
    float size = horizontal ? area.width : area.height;
    // Guards the division below; a collapsed rectangle leaves the value as it is.
    if (size <= 0)
        return;
    // With xMin -80 and width 160, local x -40 gives 0.25; RightToLeft then mirrors it to 0.75.
    float t = horizontal ? (local.x - area.get_xMin()) / size : (local.y - area.get_yMin()) / size;
    if (direction_ == Direction::RightToLeft || direction_ == Direction::TopToBottom)
        t = 1 - t;
    set_normalizedValue(t);
}

void Slider::SetDirection(Direction direction, bool includeRectLayouts) {
    // The old orientation must be read before direction_ is overwritten, since the flips below
    // depend on what changed.
    bool wasHorizontal = IsHorizontal();
    bool wasReversed = direction_ == Direction::RightToLeft || direction_ == Direction::TopToBottom;
    direction_ = direction;
    if (!includeRectLayouts)
        return;
    auto* rect = dynamic_cast<RectTransform*>(get_transform().get());
    if (rect == nullptr)
        return;
    bool reversed = direction_ == Direction::RightToLeft || direction_ == Direction::TopToBottom;
    // Axis and reversal are handled separately: going from LeftToRight to TopToBottom changes
    // both, so the axes are swapped first and the layout is then mirrored on the new axis, 1.
    if (IsHorizontal() != wasHorizontal)
        RectTransformUtility::FlipLayoutAxes(rect, true, true);
    if (reversed != wasReversed)
        RectTransformUtility::FlipLayoutOnAxis(rect, IsHorizontal() ? 0 : 1, true, true);
}

std::shared_ptr<Selectable> Slider::FindSelectableOnLeft() const {
    // In automatic mode a horizontal slider offers no neighbour to the left or right, so moves
    // along its own axis do not lead away from it.
    if (get_navigation().mode == Navigation::Mode::Automatic && IsHorizontal())
        return nullptr;
    return Selectable::FindSelectableOnLeft();
}

std::shared_ptr<Selectable> Slider::FindSelectableOnRight() const {
    if (get_navigation().mode == Navigation::Mode::Automatic && IsHorizontal())
        return nullptr;
    return Selectable::FindSelectableOnRight();
}

std::shared_ptr<Selectable> Slider::FindSelectableOnUp() const {
    // The same rule turned round: a vertical slider offers no automatic neighbour above or below.
    if (get_navigation().mode == Navigation::Mode::Automatic && !IsHorizontal())
        return nullptr;
    return Selectable::FindSelectableOnUp();
}

std::shared_ptr<Selectable> Slider::FindSelectableOnDown() const {
    if (get_navigation().mode == Navigation::Mode::Automatic && !IsHorizontal())
        return nullptr;
    return Selectable::FindSelectableOnDown();
}

void Slider::RemapReferences(const ObjectRemap& remap) {
    Selectable::RemapReferences(remap);
    remap.Remap(fillRect_);
    remap.Remap(handleRect_);
}

float Slider::get_normalizedValue() const {
    // Equal bounds would divide by zero.
    if (minValue_ == maxValue_)
        return 0;
    // Reversed bounds work too, because the signs cancel: from 10 to 0, value 7.5 gives -2.5 / -10
    // = 0.25.
    return (value_ - minValue_) / (maxValue_ - minValue_);
}

void Slider::set_normalizedValue(float value) {
    // Clamping the fraction holds the value at the end when a drag runs past it: in a range of 20
    // to 60, 1.3 gives 60.
    set_value(minValue_ + (maxValue_ - minValue_) * std::clamp(value, 0.0f, 1.0f));
}

} // namespace Engine
