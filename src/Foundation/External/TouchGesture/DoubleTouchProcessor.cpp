/*
 * Follows two fingers at once by reading the argument objects that the single-touch processors
 * have already updated this frame. While idle, Update looks for two active processors and begins a
 * gesture. While active, it compares the offset between the fingers with the one stored at the
 * previous update and sends pinch, twist and touch events, until either finger stops being active.
 * TouchGesture::Update has to run the single processors first, or the positions and active flags
 * read here would be a frame old.
 */
#include "Foundation/External/TouchGesture/DoubleTouchProcessor.h"

#include "Engine/Loop/Time.h"
#include "Foundation/EventId.h"

#include <algorithm>
#include <cmath>

namespace Orrin {

void TouchGesture::DoubleTouchProcessor::Update() {
    if (!isActive_) {
        if (FetchActiveQueue())
            Active();
        return;
    }
    auto& args = *eventArgs_;
    // Scripts may write the finger objects; without both there is no offset to follow, so the gesture
    // ends, and begins afresh from the active fingers at a later update.
    if (!args.eventArgs0_ || !args.eventArgs1_) {
        Deactive();
        return;
    }
    const Engine::Vector2 a = args.eventArgs0_->Position - args.eventArgs1_->Position;
    const Engine::Vector2 o = args.Offset;
    // The deltas cover one update, not the whole gesture, so they must be taken before Offset is
    // overwritten below. An offset going from (30, 40) to (60, 80) gives a pinch of 100 - 50 = 50
    // and an angle of 0.
    args.DeltaPinch = a.get_magnitude() - o.get_magnitude();
    args.DeltaAngle = SignedAngle(o, a);
    args.ActionTime = Engine::Time::get_realtimeSinceStartup() - args.InitTime;
    args.Offset = a;
    // Checked only after the values are refreshed, so the end event carries the lifted finger's
    // last position.
    if (!IsActiveQueueValidate()) {
        Deactive();
        return;
    }
    const bool dragging = args.eventArgs0_->IsDragging || args.eventArgs1_->IsDragging;
    if (std::fabs(args.DeltaPinch) > PINCH_THRESHOLD && dragging)
        SendEvent(EventId::ET_PINCH);
    if (std::fabs(args.DeltaAngle) > TWIST_THRESHOLD && dragging)
        SendEvent(EventId::ET_TWIST);
    SendEvent(EventId::ET_TOUCH2);
}

// Slot order decides which finger is first, not the order of touching. With fewer than two active
// processors the array may be partly overwritten, so its contents count only after a true result.
bool TouchGesture::DoubleTouchProcessor::FetchActiveQueue() {
    size_t filled = 0;
    for (const auto& processor : TouchGesture::GetProcessors()) {
        if (filled == activeProcessors_.size())
            break;
        if (processor && processor->IsActive())
            activeProcessors_[filled++] = processor;
    }
    return filled == activeProcessors_.size();
}

// Needs a FetchActiveQueue that returned true. The finger objects are shared, not copied, so later
// moves show up in them without further work here.
void TouchGesture::DoubleTouchProcessor::Active() {
    auto& args = *eventArgs_;
    args.eventArgs0_ = activeProcessors_[0]->EventArgs();
    args.eventArgs1_ = activeProcessors_[1]->EventArgs();
    args.InitTime = Engine::Time::get_realtimeSinceStartup();
    args.ActionTime = 0.0f;
    args.InitOffset = args.eventArgs0_->Position - args.eventArgs1_->Position;
    args.Offset = args.InitOffset;
    args.DeltaPinch = 0.0f;
    args.DeltaAngle = 0.0f;
    SendEvent(EventId::ET_TOUCH2_BEGIN);
    isActive_ = true;
}

bool TouchGesture::DoubleTouchProcessor::IsActiveQueueValidate() const {
    return std::all_of(activeProcessors_.begin(), activeProcessors_.end(),
                       [](const auto& processor) { return processor && processor->IsActive(); });
}

void TouchGesture::DoubleTouchProcessor::Deactive() {
    SendEvent(EventId::ET_TOUCH2_END);
    isActive_ = false;
}

void TouchGesture::DoubleTouchProcessor::SendEvent(const char* eventId) {
    TouchGesture::SendEvent(eventId, eventArgs_);
}

float TouchGesture::DoubleTouchProcessor::SignedAngle(const Engine::Vector2& from,
                                                      const Engine::Vector2& to) {
    // The root is the product of both lengths; dividing the dot product by it gives the cosine.
    // Rounding can push that slightly past 1, where acos would return NaN, hence the clamp.
    const double root = std::sqrt(static_cast<double>(to.get_sqrMagnitude()) * from.get_sqrMagnitude());
    if (root < 1e-15)
        return 0.0f;
    const double dot = static_cast<double>(to.x) * from.x + static_cast<double>(to.y) * from.y;
    float angle = static_cast<float>(std::acos(std::clamp(dot / root, -1.0, 1.0))) * 57.29578f;
    // The cross product's sign gives the direction: (1, 0) to (0, 1) yields 1 and stays +90, the
    // reverse yields -1 and becomes -90.
    if (from.x * to.y - from.y * to.x < 0.0f)
        angle = -angle;
    return angle;
}

} // namespace Orrin
