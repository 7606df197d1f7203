#pragma once

#include "Engine/Math/Vector2.h"
#include "Engine/UI/BaseEventData.h"
#include "Engine/UI/RaycastResult.h"

#include "Runtime/List.h"

#include <memory>
#include <string>
#include <vector>

namespace Engine {

class Camera;
class GameObject;

// The state of one pointer (a finger or a mouse button) as the event system tracks it between events.
class PointerEventData : public BaseEventData {
    ORRIN_OBJECT_TYPE(PointerEventData)

public:
    enum class InputButton { Left = 0, Right = 1, Middle = 2 };
    enum class FramePressState { Pressed = 0, Released = 1, PressedAndReleased = 2, NotChanged = 3 };

    explicit PointerEventData(std::shared_ptr<EventSystem> eventSystem);

    std::shared_ptr<GameObject> pointerEnter;
    std::shared_ptr<GameObject> rawPointerPress;
    std::shared_ptr<GameObject> pointerDrag;
    std::shared_ptr<GameObject> pointerClick;
    RaycastResult pointerCurrentRaycast;
    RaycastResult pointerPressRaycast;
    // The objects the pointer is over, innermost first: a list of scene objects shared with scripts.
    Runtime::ListPtr hovered;
    bool eligibleForClick = false;
    bool useDragThreshold = true;
    bool dragging = false;
    bool fullyExited = false;
    bool reentered = false;
    int pointerId = -1;
    int displayIndex = 0;
    int clickCount = 0;
    float clickTime = 0;
    float pressure = 1;
    float tangentialPressure = 0;
    float altitudeAngle = 0;
    float azimuthAngle = 0;
    float twist = 0;
    Vector2 position;
    Vector2 delta;
    Vector2 pressPosition;
    Vector2 scrollDelta;
    Vector2 tilt;
    Vector2 radius;
    Vector2 radiusVariance;
    InputButton button = InputButton::Left;

    const std::shared_ptr<GameObject>& get_pointerPress() const { return pointerPress_; }
    // Remembers the previous press as lastPress.
    void set_pointerPress(std::shared_ptr<GameObject> press);
    const std::shared_ptr<GameObject>& get_lastPress() const { return lastPress_; }
    std::shared_ptr<Camera> get_enterEventCamera() const;
    std::shared_ptr<Camera> get_pressEventCamera() const;

    bool IsPointerMoving() const { return delta.get_sqrMagnitude() > 0; }
    bool IsScrolling() const { return scrollDelta.get_sqrMagnitude() > 0; }
    std::string ToString() const override;

private:
    std::shared_ptr<GameObject> pointerPress_;
    std::shared_ptr<GameObject> lastPress_;
};

} // namespace Engine
