#pragma once

#include "Engine/UI/Selectable.h"
#include "Engine/UI/UnityEvent.h"

#include <memory>

namespace Engine {

class RectTransform;

// A bar whose value lies between its minimum and maximum (whole numbers when asked); a change of the
// value raises the value event.
class Slider : public Selectable, public IDragHandler, public IInitializePotentialDragHandler {
    ORRIN_OBJECT_TYPE(Slider)
public:
    enum class Direction { LeftToRight = 0, RightToLeft = 1, BottomToTop = 2, TopToBottom = 3 };

    class SliderEvent : public UnityEventOf<float> {
        ORRIN_OBJECT_TYPE(SliderEvent)
    };

    Slider() = default;
    Slider(const Slider& other)
        : Selectable(other), minValue_(other.minValue_), maxValue_(other.maxValue_),
          wholeNumbers_(other.wholeNumbers_), value_(other.value_), direction_(other.direction_),
          fillRect_(other.fillRect_), handleRect_(other.handleRect_) {}

    // The rectangles that show the value: the fill grows from the start, the handle sits at the value.
    const std::shared_ptr<RectTransform>& get_fillRect() const { return fillRect_; }
    void set_fillRect(std::shared_ptr<RectTransform> rect) { fillRect_ = std::move(rect); }
    const std::shared_ptr<RectTransform>& get_handleRect() const { return handleRect_; }
    void set_handleRect(std::shared_ptr<RectTransform> rect) { handleRect_ = std::move(rect); }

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

    Direction get_direction() const { return direction_; }
    void set_direction(Direction direction) { direction_ = direction; }
    // Sets the direction and, when asked, flips the slider's own layout to match: its axes when the
    // axis changes, its layout along the axis when the reading order turns round.
    void SetDirection(Direction direction, bool includeRectLayouts);

    // The canvas update steps; a headless slider has nothing to lay out or draw.
    void Rebuild(int executing) { (void)executing; }
    void LayoutComplete() {}
    void GraphicUpdateComplete() {}

    // Along the slider's own axis the moves change the value, so automatic navigation finds no
    // neighbour that way.
    std::shared_ptr<Selectable> FindSelectableOnLeft() const override;
    std::shared_ptr<Selectable> FindSelectableOnRight() const override;
    std::shared_ptr<Selectable> FindSelectableOnUp() const override;
    std::shared_ptr<Selectable> FindSelectableOnDown() const override;

    // The pointer sets the value where it lies along the slider's rectangle, in its direction.
    void OnPointerDown(const PointerEventDataPtr& eventData) override;
    void OnDrag(const PointerEventDataPtr& eventData) override;
    void OnInitializePotentialDrag(const PointerEventDataPtr& eventData) override;

    const std::shared_ptr<SliderEvent>& get_onValueChanged() const { return onValueChanged_; }
    void set_onValueChanged(std::shared_ptr<SliderEvent> value) { onValueChanged_ = std::move(value); }

    // A destroyed control lets go of its listeners, and with them of what they captured.
    void OnDestroy() override {
        Selectable::OnDestroy();
        if (onValueChanged_)
            onValueChanged_->RemoveAllListeners();
    }

    void RemapReferences(const ObjectRemap& remap) override;

private:
    bool IsHorizontal() const {
        return direction_ == Direction::LeftToRight || direction_ == Direction::RightToLeft;
    }

    void Set(float value, bool notify);
    float ClampValue(float value) const;
    void UpdateDrag(const PointerEventData& eventData);

    float minValue_ = 0;
    float maxValue_ = 1;
    bool wholeNumbers_ = false;
    float value_ = 0;
    Direction direction_ = Direction::LeftToRight;
    std::shared_ptr<RectTransform> fillRect_;
    std::shared_ptr<RectTransform> handleRect_;
    std::shared_ptr<SliderEvent> onValueChanged_ = std::make_shared<SliderEvent>();
};

} // namespace Engine
