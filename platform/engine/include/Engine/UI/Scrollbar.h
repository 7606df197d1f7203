#pragma once

#include "Engine/Math/Vector2.h"
#include "Engine/UI/Selectable.h"
#include "Engine/UI/UnityEvent.h"

#include <memory>

namespace Engine {

class RectTransform;

// A bar with a handle that slides along it: the handle covers `size` of the bar (0 to 1) and sits at
// `value` (0 to 1, from the start of the direction), in `numberOfSteps` steps when there are more than
// one. Dragging the handle moves it with the pointer; a press on the bar beside the handle moves the value
// by the handle's size towards the pointer, and again each frame while held there. A change of the value
// raises the value event.
class Scrollbar : public Selectable,
                  public IInitializePotentialDragHandler,
                  public IBeginDragHandler,
                  public IDragHandler {
    ORRIN_OBJECT_TYPE(Scrollbar)
public:
    enum class Direction { LeftToRight = 0, RightToLeft = 1, BottomToTop = 2, TopToBottom = 3 };

    class ScrollEvent : public UnityEventOf<float> {
        ORRIN_OBJECT_TYPE(ScrollEvent)
    };

    Scrollbar() = default;
    // A copy gets an event of its own with no listeners, as a cloned control does.
    Scrollbar(const Scrollbar& other)
        : Selectable(other), handleRect_(other.handleRect_), direction_(other.direction_),
          value_(other.value_), size_(other.size_), numberOfSteps_(other.numberOfSteps_) {}

    const std::shared_ptr<RectTransform>& get_handleRect() const { return handleRect_; }
    void set_handleRect(std::shared_ptr<RectTransform> rect);
    Direction get_direction() const { return direction_; }
    void set_direction(Direction direction);
    float get_value() const;
    void set_value(float value) { Set(value, true); }
    void SetValueWithoutNotify(float value) { Set(value, false); }
    float get_size() const { return size_; }
    void set_size(float value);
    int get_numberOfSteps() const { return numberOfSteps_; }
    void set_numberOfSteps(int value);
    const std::shared_ptr<ScrollEvent>& get_onValueChanged() const { return onValueChanged_; }
    void set_onValueChanged(std::shared_ptr<ScrollEvent> value) { onValueChanged_ = std::move(value); }

    // Horizontal for left-to-right and right-to-left.
    bool IsHorizontal() const {
        return direction_ == Direction::LeftToRight || direction_ == Direction::RightToLeft;
    }

    void OnPointerDown(const PointerEventDataPtr& eventData) override;
    void OnPointerUp(const PointerEventDataPtr& eventData) override;
    void OnInitializePotentialDrag(const PointerEventDataPtr& eventData) override;
    // A drag that starts on the handle keeps the pointer where it took the handle.
    void OnBeginDrag(const PointerEventDataPtr& eventData) override;
    void OnDrag(const PointerEventDataPtr& eventData) override;

    void Update() override;
    void OnDestroy() override;
    void RemapReferences(const ObjectRemap& remap) override;

protected:
    void OnComponentEnable() override;

private:
    void Set(float value, bool notify);
    // Places the handle's anchors for the value and size.
    void UpdateVisuals();
    RectTransform* Container() const;
    // One step of a press beside the handle, at most one a frame.
    void StepTowards(const PointerEventData& data);
    bool Reversed() const {
        return direction_ == Direction::RightToLeft || direction_ == Direction::TopToBottom;
    }

    std::shared_ptr<RectTransform> handleRect_;
    Direction direction_ = Direction::LeftToRight;
    float value_ = 0;
    float size_ = 0.2f;
    int numberOfSteps_ = 0;
    std::shared_ptr<ScrollEvent> onValueChanged_ = std::make_shared<ScrollEvent>();
    Vector2 offset_;
    std::shared_ptr<PointerEventData> press_;
    int steppedFrame_ = -1;
};

} // namespace Engine
