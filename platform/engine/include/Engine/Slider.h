#pragma once

#include "Engine/Selectable.h"
#include "Engine/UnityEvent.h"

#include <memory>

namespace Engine {

// A bar whose value lies between its minimum and maximum (whole numbers when asked); a change of the
// value raises the value event.
class Slider : public Selectable {
    ORRIN_OBJECT_TYPE(Slider)
public:
    class SliderEvent : public UnityEventOf<float> {
        ORRIN_OBJECT_TYPE(SliderEvent)
    };

    Slider() = default;
    Slider(const Slider& other)
        : Selectable(other), minValue_(other.minValue_), maxValue_(other.maxValue_),
          wholeNumbers_(other.wholeNumbers_), value_(other.value_) {}

    float get_minValue() const { return minValue_; }
    void set_minValue(float value);
    float get_maxValue() const { return maxValue_; }
    void set_maxValue(float value);
    bool get_wholeNumbers() const { return wholeNumbers_; }
    void set_wholeNumbers(bool value);
    float get_value() const { return value_; }
    void set_value(float value) { Set(value, true); }
    void SetValueWithoutNotify(float value) { Set(value, false); }
    // The value as a fraction of the range, 0 for an empty range.
    float get_normalizedValue() const;
    void set_normalizedValue(float value);

    const std::shared_ptr<SliderEvent>& get_onValueChanged() const { return onValueChanged_; }
    void set_onValueChanged(std::shared_ptr<SliderEvent> value) { onValueChanged_ = std::move(value); }

    // A destroyed control lets go of its listeners, and with them of what they captured.
    void OnDestroy() override {
        Selectable::OnDestroy();
        if (onValueChanged_)
            onValueChanged_->RemoveAllListeners();
    }

private:
    void Set(float value, bool notify);
    float ClampValue(float value) const;

    float minValue_ = 0;
    float maxValue_ = 1;
    bool wholeNumbers_ = false;
    float value_ = 0;
    std::shared_ptr<SliderEvent> onValueChanged_ = std::make_shared<SliderEvent>();
};

} // namespace Engine
