/*
 * Turns pointer and selection events into control state: pressed, hovered and selected flags for
 * selectables, a click event for buttons and a value for sliders. A slider press or drag goes
 * through UpdateDrag, which converts the pointer position to a fraction of the rect and passes it
 * to set_normalizedValue. Range and rounding changes re-run Set on the current value, so the
 * stored value follows the new limits and listeners hear of it if it moved.
 */
#include "Engine/Button.h"
#include "Engine/Graphic.h"
#include "Engine/ObjectRemap.h"
#include "Engine/PointerEventData.h"
#include "Engine/QuillText.h"
#include "Engine/RectTransform.h"
#include "Engine/ScribaVell.h"
#include "Engine/Selectable.h"
#include "Engine/Slider.h"
#include "Engine/UIBehaviour.h"
#include "Runtime/Exception.h"

#include <algorithm>
#include <cmath>

ORRIN_DEFINE_OBJECT_TYPE(Engine::UIBehaviour, "UIBehaviour", Engine::MonoBehaviour)
ORRIN_DEFINE_OBJECT_TYPE(Engine::Selectable, "Selectable", Engine::UIBehaviour)
ORRIN_DEFINE_OBJECT_TYPE(Engine::Button, "Button", Engine::Selectable)
ORRIN_DEFINE_OBJECT_TYPE(Engine::Button::ButtonClickedEvent, "Button_ButtonClickedEvent", Engine::UnityEvent)
ORRIN_DEFINE_OBJECT_TYPE(Engine::Slider, "Slider", Engine::Selectable)
ORRIN_DEFINE_OBJECT_TYPE(Engine::Slider::SliderEvent, "Slider_SliderEvent", Engine::UnityEventBase)
ORRIN_DEFINE_OBJECT_TYPE(Engine::QuillText, "Quill_Text", Engine::MaskableGraphic)
ORRIN_DEFINE_OBJECT_TYPE(Engine::ScribaVell, "ScribaVell", Engine::QuillText)

namespace Engine {

void Selectable::OnPointerDown(const PointerEventDataPtr& eventData) {
    if (Runtime::CheckNotNull(eventData).button != PointerEventData::InputButton::Left)
        return;
    pointerDown_ = true;
}

void Selectable::OnPointerUp(const PointerEventDataPtr& eventData) {
    // Releasing another button while the left one is held must not clear the pressed flag.
    if (Runtime::CheckNotNull(eventData).button != PointerEventData::InputButton::Left)
        return;
    pointerDown_ = false;
}

void Selectable::OnPointerEnter(const PointerEventDataPtr&) {
    pointerInside_ = true;
}

void Selectable::OnPointerExit(const PointerEventDataPtr&) {
    pointerInside_ = false;
}

void Selectable::OnSelect(const BaseEventDataPtr&) {
    hasSelection_ = true;
}

void Selectable::OnDeselect(const BaseEventDataPtr&) {
    hasSelection_ = false;
}

void Selectable::RemapReferences(const ObjectRemap& remap) {
    UIBehaviour::RemapReferences(remap);
    remap.Remap(targetGraphic_);
}

void Button::OnPointerClick(const PointerEventDataPtr& eventData) {
    if (Runtime::CheckNotNull(eventData).button != PointerEventData::InputButton::Left)
        return;
    Press();
}

void Button::Press() {
    // Interactability is tested at the moment of the press, so a click on a disabled button is
    // dropped without an event.
    if (IsInteractable() && onClick_)
        onClick_->Invoke();
}

void Slider::set_minValue(float value) {
    minValue_ = value;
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
    // The limits may be given in either order, and std::clamp needs the lower one first. With a
    // minimum of 10 and a maximum of 0, an input of 12 becomes 10.
    float low = std::min(minValue_, maxValue_);
    float high = std::max(minValue_, maxValue_);
    float clamped = std::clamp(value, low, high);
    return wholeNumbers_ ? std::round(clamped) : clamped;
}

void Slider::Set(float value, bool notify) {
    float clamped = ClampValue(value);
    // The comparison uses the clamped value, so pushing past an end that is already reached raises
    // no event. The new value is stored before the event, so a listener that reads the slider sees
    // it.
    if (clamped == value_)
        return;
    value_ = clamped;
    if (notify && onValueChanged_)
        onValueChanged_->Invoke(value_);
}

void Slider::OnPointerDown(const PointerEventDataPtr& eventData) {
    const auto& data = Runtime::CheckNotNull(eventData);
    if (data.button != PointerEventData::InputButton::Left || !IsInteractable())
        return;
    // The base call records the press, and the value then jumps to the pointer without waiting for
    // a drag.
    Selectable::OnPointerDown(eventData);
    UpdateDrag(data);
}

void Slider::OnDrag(const PointerEventDataPtr& eventData) {
    const auto& data = Runtime::CheckNotNull(eventData);
    if (data.button != PointerEventData::InputButton::Left || !IsInteractable())
        return;
    UpdateDrag(data);
}

void Slider::OnInitializePotentialDrag(const PointerEventDataPtr& eventData) {
    // Without a threshold, small pointer movements can drag the handle as well.
    Runtime::CheckNotNull(eventData).useDragThreshold = false;
}

void Slider::UpdateDrag(const PointerEventData& eventData) {
    auto rt = std::dynamic_pointer_cast<RectTransform>(get_transform());
    if (!rt)
        return;
    Rect area = rt->get_rect();
    // The pointer's x and y are used as world coordinates, with the rect's own z supplying the
    // depth.
    Vector3 local =
        rt->InverseTransformPoint({eventData.position.x, eventData.position.y, rt->get_position().z});
    bool horizontal = direction_ == Direction::LeftToRight || direction_ == Direction::RightToLeft;
    float size = horizontal ? area.width : area.height;
    if (size <= 0)
        return;
    // In a rect 200 wide whose left edge is at -100, a local x of 50 gives (50 + 100) / 200 =
    // 0.75. A right-to-left slider flips that to 0.25. Positions outside the rect give fractions
    // beyond 0 to 1, which set_normalizedValue clamps.
    float t = horizontal ? (local.x - area.get_xMin()) / size : (local.y - area.get_yMin()) / size;
    if (direction_ == Direction::RightToLeft || direction_ == Direction::TopToBottom)
        t = 1 - t;
    set_normalizedValue(t);
}

float Slider::get_normalizedValue() const {
    // An empty range would divide by zero. A reversed one works: from 10 to 0, the value 7.5 gives
    // -2.5 / -10 = 0.25.
    if (minValue_ == maxValue_)
        return 0;
    return (value_ - minValue_) / (maxValue_ - minValue_);
}

void Slider::set_normalizedValue(float value) {
    set_value(minValue_ + (maxValue_ - minValue_) * std::clamp(value, 0.0f, 1.0f));
}

} // namespace Engine
