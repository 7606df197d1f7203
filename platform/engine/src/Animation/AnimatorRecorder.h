#pragma once

#include "Animation/AnimatorPose.h"

#include <deque>

namespace Engine {

// The frames an animator records and the window they cover. Recorded time starts at 0 with the first
// frame and advances by each evaluation's time; playback shows the pose at a time of the window,
// between the two frames around it.
class AnimatorRecorder {
public:
    void Start(int frameCount);
    void Stop();
    bool IsRecording() const { return recording_; }
    // Called after each evaluation while recording.
    void Record(const AnimatorPose& pose, float deltaTime);

    bool StartPlayback(AnimatorPose& pose);
    void StopPlayback() { playback_ = false; }
    bool IsPlayingBack() const { return playback_; }

    float StartTime() const { return startTime_; }
    float StopTime() const { return stopTime_; }
    void SetStartTime(float time);
    void SetStopTime(float time);
    float PlaybackTime() const { return playback_ ? playbackTime_ : -1; }
    void SetPlaybackTime(float time, AnimatorPose& pose);

private:
    void Show(AnimatorPose& pose) const;

    std::deque<AnimatorPose::Frame> frames_;
    size_t limit_ = 0;
    double time_ = 0;
    bool recording_ = false;
    bool playback_ = false;
    float startTime_ = -1;
    float stopTime_ = -1;
    float playbackTime_ = -1;
};

} // namespace Engine
