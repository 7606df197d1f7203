#include "Engine/Button.h"
#include "Engine/QuillText.h"
#include "Engine/ScribaVell.h"
#include "Engine/Selectable.h"
#include "Engine/Slider.h"
#include "Engine/UIBehaviour.h"

#include <algorithm>
#include <cmath>

ORRIN_DEFINE_OBJECT_TYPE(Engine::UIBehaviour, "UIBehaviour", Engine::MonoBehaviour)
ORRIN_DEFINE_OBJECT_TYPE(Engine::Selectable, "Selectable", Engine::UIBehaviour)
ORRIN_DEFINE_OBJECT_TYPE(Engine::Button, "Button", Engine::Selectable)
ORRIN_DEFINE_OBJECT_TYPE(Engine::Button::ButtonClickedEvent, "Button_ButtonClickedEvent", Engine::UnityEvent)
ORRIN_DEFINE_OBJECT_TYPE(Engine::Slider, "Slider", Engine::Selectable)
ORRIN_DEFINE_OBJECT_TYPE(Engine::Slider::SliderEvent, "Slider_SliderEvent", Engine::UnityEventBase)
ORRIN_DEFINE_OBJECT_TYPE(Engine::QuillText, "Quill_Text", Engine::UIBehaviour)
ORRIN_DEFINE_OBJECT_TYPE(Engine::ScribaVell, "ScribaVell", Engine::QuillText)

namespace Engine {

void Button::Press() {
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
    float low = std::min(minValue_, maxValue_);
    float high = std::max(minValue_, maxValue_);
    float clamped = std::clamp(value, low, high);
    return wholeNumbers_ ? std::round(clamped) : clamped;
}

void Slider::Set(float value, bool notify) {
    float clamped = ClampValue(value);
    if (clamped == value_)
        return;
    value_ = clamped;
    if (notify && onValueChanged_)
        onValueChanged_->Invoke(value_);
}

float Slider::get_normalizedValue() const {
    if (minValue_ == maxValue_)
        return 0;
    return (value_ - minValue_) / (maxValue_ - minValue_);
}

void Slider::set_normalizedValue(float value) {
    set_value(minValue_ + (maxValue_ - minValue_) * std::clamp(value, 0.0f, 1.0f));
}

} // namespace Engine
