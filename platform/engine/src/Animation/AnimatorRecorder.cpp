/*
 * Keeps a bounded queue of pose snapshots on a clock that starts at zero, and shows the pose at a
 * chosen time by blending the two snapshots around it. Recording fills the queue, stopping sets
 * the window to the first and last frames kept, and the window can then be narrowed. Playback
 * times are held inside that window.
 */
#include "Animation/AnimatorRecorder.h"

#include <algorithm>

namespace Engine {

namespace {

// What an unbounded recording keeps at most.
constexpr size_t MAX_FRAMES = 10000;

} // namespace

void AnimatorRecorder::Start(int frameCount) {
    frames_.clear();
    // A count of zero or less records up to the cap, and 20000 is cut to 10000.
    limit_ = frameCount > 0 ? std::min(static_cast<size_t>(frameCount), MAX_FRAMES) : MAX_FRAMES;
    time_ = 0;
    recording_ = true;
    playback_ = false;
    startTime_ = 0;
    stopTime_ = -1;
}

void AnimatorRecorder::Stop() {
    if (!recording_)
        return;
    recording_ = false;
    if (frames_.empty()) {
        startTime_ = stopTime_ = -1;
        return;
    }
    startTime_ = static_cast<float>(frames_.front().time);
    stopTime_ = static_cast<float>(frames_.back().time);
}

void AnimatorRecorder::Record(const AnimatorPose& pose, float deltaTime) {
    if (!recording_)
        return;
    // The first frame stays at time 0: deltas of 0.5 and 0.25 on the first two calls give times 0
    // and 0.25.
    if (!frames_.empty())
        time_ += deltaTime;
    frames_.push_back(pose.Snapshot(time_));
    if (frames_.size() > limit_)
        frames_.pop_front();
    startTime_ = static_cast<float>(frames_.front().time);
}

bool AnimatorRecorder::StartPlayback(AnimatorPose& pose) {
    // Does nothing if recording had already ended, so a window narrowed since then is kept.
    Stop();
    playback_ = true;
    playbackTime_ = startTime_;
    Show(pose);
    return true;
}

void AnimatorRecorder::SetStartTime(float time) {
    if (frames_.empty())
        return;
    startTime_ =
        std::clamp(time, static_cast<float>(frames_.front().time), static_cast<float>(frames_.back().time));
    // Keeps start at or below stop, which the clamp in SetPlaybackTime needs.
    stopTime_ = std::max(stopTime_, startTime_);
}

void AnimatorRecorder::SetStopTime(float time) {
    if (frames_.empty())
        return;
    stopTime_ = std::clamp(time, startTime_, static_cast<float>(frames_.back().time));
}

void AnimatorRecorder::SetPlaybackTime(float time, AnimatorPose& pose) {
    if (!playback_ || frames_.empty())
        return;
    playbackTime_ = std::clamp(time, startTime_, stopTime_);
    Show(pose);
}

void AnimatorRecorder::Show(AnimatorPose& pose) const {
    if (frames_.empty())
        return;
    auto after = std::lower_bound(frames_.begin(), frames_.end(), static_cast<double>(playbackTime_),
                                  [](const AnimatorPose::Frame& f, double t) { return f.time < t; });
    if (after == frames_.end()) {
        pose.Show(frames_.back(), frames_.back(), 0);
        return;
    }
    if (after == frames_.begin() || after->time == playbackTime_) {
        pose.Show(*after, *after, 0);
        return;
    }
    const auto& before = *(after - 1);
    const double span = after->time - before.time;
    // With frames at 1.0 and 1.5, time 1.125 gives 0.25.
    pose.Show(before, *after, span > 0 ? static_cast<float>((playbackTime_ - before.time) / span) : 0);
}

} // namespace Engine
