#pragma once

#include "Engine/Math/Vector2.h"
#include "Engine/Services/KeyCode.h"
#include "Engine/Services/Touch.h"
#include "Foundation/External/TouchGesture/TouchInput.h"

#include <vector>

namespace Orrin {

// Two simulated fingers for desktop play: finger 0 held with the left Alt key at (0, 0), finger 1 with the
// left mouse button at the mouse position. Presses in quick succession count up the tap count.
class SimulateTouchInput final : public TouchInput {
public:
    static constexpr Engine::KeyCode KEY_CODE_ALPHA = Engine::KeyCode::LeftAlt;
    static constexpr int FINGER_ID_ALPHA = 0;
    static constexpr int FINGER_ID_BETA = 1;
    static constexpr float TAP_INTERVAL = 0.3f;
    static constexpr float MOVE_THRESHOLD_SQR = 225.0f;

    // One simulated finger: a control that goes down, is held and goes up, and a position.
    class TouchDevice {
    public:
        explicit TouchDevice(int fingerId) : fingerId_(fingerId) {}
        virtual ~TouchDevice() = default;

        // Appends this frame's touch of the device, if any.
        virtual void GetTouches(std::vector<Engine::Touch>& touches) = 0;
        virtual Engine::Vector2 GetTouchPosition() const = 0;

    protected:
        // Appends by the control's state this frame: went down, went up, or held.
        void Populate(std::vector<Engine::Touch>& touches, bool down, bool up, bool held);
        void PopulateTouchBegin(std::vector<Engine::Touch>& touches);
        void PopulateTouching(std::vector<Engine::Touch>& touches);
        void PopulateTouchEnd(std::vector<Engine::Touch>& touches);
        // The device position minus the last reported one, which it then replaces.
        Engine::Vector2 GetDeltaPosition();

        int fingerId_ = -1;
        int tapCount_ = 0;
        Engine::Vector2 position_;
        float lastTime_ = 0.0f;
    };

    class TouchDeviceAlpha final : public TouchDevice {
    public:
        TouchDeviceAlpha() : TouchDevice(FINGER_ID_ALPHA) {}
        void GetTouches(std::vector<Engine::Touch>& touches) override;
        Engine::Vector2 GetTouchPosition() const override { return {0.0f, 0.0f}; }
    };

    class TouchDeviceBeta final : public TouchDevice {
    public:
        TouchDeviceBeta() : TouchDevice(FINGER_ID_BETA) {}
        void GetTouches(std::vector<Engine::Touch>& touches) override;
        Engine::Vector2 GetTouchPosition() const override;
    };

    std::vector<Engine::Touch> GetTouches() override;

private:
    TouchDeviceAlpha deviceAlpha_;
    TouchDeviceBeta deviceBeta_;
};

} // namespace Orrin
