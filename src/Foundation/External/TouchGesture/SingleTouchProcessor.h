#pragma once

#include "Engine/Services/Touch.h"
#include "Foundation/External/TouchGesture/TouchGesture.h"
#include "Foundation/External/TouchGesture/TouchGestureEventArgs.h"

#include <memory>

namespace Orrin {

// One finger: begin, going on (tap, long tap, drag), end. Everything but the active flag lives in its
// argument object.
class TouchGesture::SingleTouchProcessor {
public:
    // Squared screen pixels: a finger farther than 15 pixels from its start drags.
    static constexpr float DRAG_THRESHOLD_SQR = 225.0f;
    static constexpr float LONG_TAP_THRESHOLD = 1.0f;

    bool IsActive() const noexcept { return isActive_; }
    int FingerId() const noexcept { return isActive_ ? eventArgs_->FingerId : -1; }
    const std::shared_ptr<TouchGestureEventArgs>& EventArgs() const noexcept { return eventArgs_; }

    void Update(const Engine::Touch& touch);
    void Active(const Engine::Touch& touch);
    void Deactive();
    void SendEvent(const char* eventId);

private:
    bool isActive_ = false;
    std::shared_ptr<TouchGestureEventArgs> eventArgs_ = std::make_shared<TouchGestureEventArgs>();
};

} // namespace Orrin
