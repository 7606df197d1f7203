/*
 * Builds touches from a key and a mouse button, so the gesture code can run without a touch
 * screen. Each device turns its control's down, up and held states into touches with the matching
 * phase, keeping its last position and tap count between frames. Positions are clamped only in the
 * finished list; the devices keep the raw ones, so deltas are unclamped too.
 */
#include "Foundation/External/TouchGesture/SimulateTouchInput.h"

#include "Engine/Loop/Time.h"
#include "Engine/Math/Vector3.h"
#include "Engine/Services/Input.h"

namespace Orrin {

std::vector<Engine::Touch> SimulateTouchInput::GetTouches() {
    std::vector<Engine::Touch> touches;
    deviceAlpha_.GetTouches(touches);
    deviceBeta_.GetTouches(touches);
    for (auto& touch : touches)
        touch.position = CorrectPosition(touch.position);
    return touches;
}

void SimulateTouchInput::TouchDevice::Populate(std::vector<Engine::Touch>& touches, bool down, bool up,
                                               bool held) {
    // A press and release within one frame appends both a begin and an end, in that order, so the
    // receiver can open the touch before closing it. Held is used only when neither edge occurred,
    // which keeps the begin frame from also reporting a move.
    if (down)
        PopulateTouchBegin(touches);
    if (up)
        PopulateTouchEnd(touches);
    if (!down && !up && held)
        PopulateTouching(touches);
}

void SimulateTouchInput::TouchDevice::PopulateTouchBegin(std::vector<Engine::Touch>& touches) {
    const float now = Engine::Time::get_realtimeSinceStartup();
    // The interval runs from press to press. Presses at 1.0, 1.2 and 1.6 seconds count 1, 2 and
    // then 1 again, because 0.4 is not below 0.3.
    tapCount_ = now - lastTime_ < TAP_INTERVAL ? tapCount_ + 1 : 1;
    lastTime_ = now;
    // Storing the press point here makes the next delta start from it instead of from where the
    // previous press ended.
    position_ = GetTouchPosition();
    Engine::Touch touch;
    touch.fingerId = fingerId_;
    touch.phase = Engine::TouchPhase::Began;
    touch.position = position_;
    touch.tapCount = tapCount_;
    touch.pressure = 0.0f;
    touch.maximumPossiblePressure = 0.0f;
    touches.push_back(touch);
}

void SimulateTouchInput::TouchDevice::PopulateTouching(std::vector<Engine::Touch>& touches) {
    Engine::Touch touch;
    touch.fingerId = fingerId_;
    // This call also refreshes position_, so it has to come before the position is read.
    touch.deltaPosition = GetDeltaPosition();
    touch.position = position_;
    // The threshold is squared pixels per frame: a step of (9, 12) gives exactly 225 and still
    // counts as stationary, though its delta is reported.
    touch.phase = touch.deltaPosition.get_sqrMagnitude() > MOVE_THRESHOLD_SQR
                      ? Engine::TouchPhase::Moved
                      : Engine::TouchPhase::Stationary;
    touch.tapCount = tapCount_;
    touch.pressure = 0.0f;
    touch.maximumPossiblePressure = 0.0f;
    touches.push_back(touch);
}

void SimulateTouchInput::TouchDevice::PopulateTouchEnd(std::vector<Engine::Touch>& touches) {
    Engine::Touch touch;
    touch.fingerId = fingerId_;
    touch.deltaPosition = GetDeltaPosition();
    touch.position = position_;
    touch.phase = Engine::TouchPhase::Ended;
    touch.tapCount = tapCount_;
    touch.pressure = 0.0f;
    touch.maximumPossiblePressure = 0.0f;
    touches.push_back(touch);
}

Engine::Vector2 SimulateTouchInput::TouchDevice::GetDeltaPosition() {
    const Engine::Vector2 position = GetTouchPosition();
    const Engine::Vector2 delta = position - position_;
    position_ = position;
    return delta;
}

void SimulateTouchInput::TouchDeviceAlpha::GetTouches(std::vector<Engine::Touch>& touches) {
    Populate(touches, Engine::Input::GetKeyDown(KEY_CODE_ALPHA), Engine::Input::GetKeyUp(KEY_CODE_ALPHA),
             Engine::Input::GetKey(KEY_CODE_ALPHA));
}

void SimulateTouchInput::TouchDeviceBeta::GetTouches(std::vector<Engine::Touch>& touches) {
    Populate(touches, Engine::Input::GetMouseButtonDown(0), Engine::Input::GetMouseButtonUp(0),
             Engine::Input::GetMouseButton(0));
}

Engine::Vector2 SimulateTouchInput::TouchDeviceBeta::GetTouchPosition() const {
    const Engine::Vector3 mouse = Engine::Input::get_mousePosition();
    return {mouse.x, mouse.y};
}

} // namespace Orrin
