#pragma once

#include "Foundation/External/TouchGesture/SingleTouchProcessor.h"
#include "Foundation/External/TouchGesture/TouchGesture.h"
#include "Foundation/External/TouchGesture/TouchGestureTap2EventArgs.h"

#include <array>
#include <memory>

namespace Orrin {

// The two-finger gesture over both single-touch processors: begin, going on (pinch, twist), end.
class TouchGesture::DoubleTouchProcessor {
public:
    static constexpr float PINCH_THRESHOLD = 1.0f;
    static constexpr float TWIST_THRESHOLD = 0.1f;

    bool IsActive() const noexcept { return isActive_; }
    const std::shared_ptr<TouchGestureTap2EventArgs>& EventArgs() const noexcept { return eventArgs_; }

    void Update();
    bool FetchActiveQueue();
    void Active();
    bool IsActiveQueueValidate() const;
    void Deactive();
    void SendEvent(const char* eventId);

    // The signed angle from `from` to `to` in degrees, counter-clockwise positive; 0 when either is
    // (nearly) zero.
    static float SignedAngle(const Engine::Vector2& from, const Engine::Vector2& to);

private:
    bool isActive_ = false;
    std::shared_ptr<TouchGestureTap2EventArgs> eventArgs_ = std::make_shared<TouchGestureTap2EventArgs>();
    std::array<std::shared_ptr<SingleTouchProcessor>, 2> activeProcessors_;
};

} // namespace Orrin
