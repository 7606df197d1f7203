/*
 * Runs one finger's gesture from begin to end. The first touch given to an idle processor starts
 * it; later ones refresh the shared argument object, decide between drag and long tap, and send
 * the running events. An ended or canceled touch closes the gesture with one outcome event
 * followed by the touch end.
 */
#include "Foundation/External/TouchGesture/SingleTouchProcessor.h"

#include "Engine/Loop/Time.h"
#include "Foundation/EventId.h"

namespace Orrin {

void TouchGesture::SingleTouchProcessor::Update(const Engine::Touch& touch) {
    if (!isActive_) {
        Active(touch);
        return;
    }
    auto& args = *eventArgs_;
    args.Position = touch.position;
    args.DeltaPosition = touch.deltaPosition;
    args.TapCount = touch.tapCount;
    args.ActionTime = Engine::Time::get_realtimeSinceStartup() - args.InitTime;
    // Tested after the fields are refreshed, so the closing events carry the final position and
    // time.
    if (touch.phase == Engine::TouchPhase::Ended || touch.phase == Engine::TouchPhase::Canceled) {
        Deactive();
        return;
    }
    if (!args.IsDragging) {
        // Measured from the start point, not from the last frame, so slow movement adds up to a
        // drag. Once set, dragging lasts until the next begin, and it cancels a long tap already
        // marked.
        if ((args.Position - args.InitPosition).get_sqrMagnitude() > DRAG_THRESHOLD_SQR) {
            args.IsLongTap = false;
            SendEvent(EventId::ET_DRAG_BEGIN);
            args.IsDragging = true;
        } else if (!args.IsLongTap && args.ActionTime > LONG_TAP_THRESHOLD) {
            // Only marks the long tap; its event goes out when the finger lifts, provided no drag
            // has started by then.
            args.IsLongTap = true;
        }
    }
    SendEvent(EventId::ET_TOUCH);
    if (args.IsDragging)
        SendEvent(EventId::ET_DRAG_MOVE);
}

void TouchGesture::SingleTouchProcessor::Active(const Engine::Touch& touch) {
    auto& args = *eventArgs_;
    args.FingerId = touch.fingerId;
    args.InitPosition = touch.position;
    args.Position = touch.position;
    args.DeltaPosition = touch.deltaPosition;
    args.InitTime = Engine::Time::get_realtimeSinceStartup();
    args.ActionTime = 0.0f;
    args.RaycastObject = TouchGesture::RaycastObject(touch.position);
    args.TapCount = touch.tapCount;
    args.IsDragging = false;
    args.IsLongTap = false;
    isActive_ = true;
    SendEvent(EventId::ET_TOUCH_BEGIN);
}

// Drag outranks long tap, which outranks the tap count. The active flag falls last, so handlers of
// these events still find the processor active.
void TouchGesture::SingleTouchProcessor::Deactive() {
    const auto& args = *eventArgs_;
    if (args.IsDragging)
        SendEvent(EventId::ET_DRAG_END);
    else if (args.IsLongTap)
        SendEvent(EventId::ET_LONG_TAP);
    else if (args.TapCount < 2)
        SendEvent(EventId::ET_SIMPLE_TAP);
    else
        SendEvent(EventId::ET_MULTIPLE_TAP);
    SendEvent(EventId::ET_TOUCH_END);
    isActive_ = false;
}

void TouchGesture::SingleTouchProcessor::SendEvent(const char* eventId) {
    TouchGesture::SendEvent(eventId, eventArgs_);
}

} // namespace Orrin
