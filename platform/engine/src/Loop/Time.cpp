/*
 * Keeps the game clock and splits each frame into fixed steps. BeginFrame advances the real,
 * unscaled and scaled times and adds the scaled delta to a backlog; BeginFixedStep then takes one
 * step at a time from that backlog until too little is left, each step closed by EndFixedStep.
 * Between those two calls the general time and delta getters answer with the fixed clock. All
 * state sits in one static Clock without a lock, and the setters check their values before storing
 * them.
 */
#include "Engine/Loop/Time.h"
#include "Runtime/Exception.h"

#include <algorithm>
#include <cmath>

namespace Engine {

namespace {

constexpr float MIN_FIXED_DELTA = 0.0001f;

struct Clock {
    double time = 0;
    double levelLoadTime = 0;
    float deltaTime = 0;
    double fixedTime = 0;
    double unscaledTime = 0;
    double fixedUnscaledTime = 0;
    float unscaledDeltaTime = 0;
    float fixedDeltaTime = 0.02f;
    float maximumDeltaTime = 1.0f / 3.0f;
    float smoothDeltaTime = 0;
    float maximumParticleDeltaTime = 0.03f;
    float timeScale = 1.0f;
    int frameCount = 0;
    double realtime = 0;
    float captureDeltaTime = 0;
    bool inFixedTimeStep = false;
    // Scaled time not yet covered by fixed steps.
    double fixedBacklog = 0;
};

Clock& C() {
    static Clock clock;
    return clock;
}

// NaN and infinity are refused along with negatives, because one such value added to the running
// times would spoil them until Reset.
void CheckFinite(float value, bool allowZero, const char* what) {
    if (!std::isfinite(value) || value < 0.0f || (!allowZero && value == 0.0f))
        throw Runtime::Exception(std::string("Invalid ") + what, Runtime::ExceptionKind::Argument);
}

} // namespace

float Time::get_time() {
    return static_cast<float>(C().inFixedTimeStep ? C().fixedTime : C().time);
}
double Time::get_timeAsDouble() {
    return C().inFixedTimeStep ? C().fixedTime : C().time;
}
float Time::get_timeSinceLevelLoad() {
    return static_cast<float>(get_timeSinceLevelLoadAsDouble());
}
double Time::get_timeSinceLevelLoadAsDouble() {
    return get_timeAsDouble() - C().levelLoadTime;
}
float Time::get_deltaTime() {
    return C().inFixedTimeStep ? C().fixedDeltaTime : C().deltaTime;
}
float Time::get_fixedTime() {
    return static_cast<float>(C().fixedTime);
}
double Time::get_fixedTimeAsDouble() {
    return C().fixedTime;
}
float Time::get_unscaledTime() {
    return static_cast<float>(C().unscaledTime);
}
double Time::get_unscaledTimeAsDouble() {
    return C().unscaledTime;
}
float Time::get_fixedUnscaledTime() {
    return static_cast<float>(C().fixedUnscaledTime);
}
double Time::get_fixedUnscaledTimeAsDouble() {
    return C().fixedUnscaledTime;
}
float Time::get_unscaledDeltaTime() {
    return C().unscaledDeltaTime;
}
float Time::get_fixedUnscaledDeltaTime() {
    // Real time covered by one step: 0.02 at time scale 0.5 gives 0.04. At scale 0 the plain step
    // is returned to avoid dividing by zero.
    return C().timeScale > 0.0f ? C().fixedDeltaTime / C().timeScale : C().fixedDeltaTime;
}
float Time::get_fixedDeltaTime() {
    return C().fixedDeltaTime;
}
void Time::set_fixedDeltaTime(float value) {
    CheckFinite(value, false, "fixed delta time: it must be above 0.");
    C().fixedDeltaTime = std::max(value, MIN_FIXED_DELTA);
    // The maximum delta is kept at or above the fixed step here and in its own setter, so the
    // longest frame at scale 1 can still fill a step.
    C().maximumDeltaTime = std::max(C().maximumDeltaTime, C().fixedDeltaTime);
}
float Time::get_maximumDeltaTime() {
    return C().maximumDeltaTime;
}
void Time::set_maximumDeltaTime(float value) {
    CheckFinite(value, false, "maximum delta time: it must be above 0.");
    C().maximumDeltaTime = std::max(value, C().fixedDeltaTime);
}
float Time::get_smoothDeltaTime() {
    return C().smoothDeltaTime;
}
float Time::get_maximumParticleDeltaTime() {
    return C().maximumParticleDeltaTime;
}
void Time::set_maximumParticleDeltaTime(float value) {
    CheckFinite(value, false, "maximum particle delta time: it must be above 0.");
    C().maximumParticleDeltaTime = value;
}
float Time::get_timeScale() {
    return C().timeScale;
}
void Time::set_timeScale(float value) {
    CheckFinite(value, true, "time scale: it must be 0 or more.");
    C().timeScale = value;
}
int Time::get_frameCount() {
    return C().frameCount;
}
int Time::get_renderedFrameCount() {
    return C().frameCount;
}
float Time::get_realtimeSinceStartup() {
    return static_cast<float>(C().realtime);
}
double Time::get_realtimeSinceStartupAsDouble() {
    return C().realtime;
}
float Time::get_captureDeltaTime() {
    return C().captureDeltaTime;
}
void Time::set_captureDeltaTime(float value) {
    CheckFinite(value, true, "capture delta time: it must be 0 or more.");
    C().captureDeltaTime = value;
}
int Time::get_captureFramerate() {
    float d = C().captureDeltaTime;
    // Rounded because the stored float is inexact: a rate of 30 is kept as roughly 0.0333 and must
    // read back as 30. Zero means capture is off.
    return d > 0.0f ? static_cast<int>(std::lround(1.0 / d)) : 0;
}
void Time::set_captureFramerate(int value) {
    C().captureDeltaTime = value > 0 ? 1.0f / static_cast<float>(value) : 0.0f;
}
bool Time::get_inFixedTimeStep() {
    return C().inFixedTimeStep;
}

void Time::Reset() {
    C() = Clock();
}

void Time::BeginFrame(double realDelta) {
    auto& c = C();
    // A bad measurement counts as an empty frame; the frame number still advances.
    if (!std::isfinite(realDelta) || realDelta < 0)
        realDelta = 0;
    c.realtime += realDelta;
    // With a capture delta set, game time moves by that amount however long the frame took, while
    // realtime follows the measured duration.
    double frameDelta = c.captureDeltaTime > 0.0f ? c.captureDeltaTime : realDelta;
    ++c.frameCount;
    c.unscaledDeltaTime = static_cast<float>(frameDelta);
    c.unscaledTime += frameDelta;
    // Only scaled time is clamped. With the default maximum and scale 0.5, a 1 second frame adds 1
    // to unscaledTime but about 0.167 to time, which also limits how many fixed steps follow a
    // stall.
    double clamped = std::min(frameDelta, static_cast<double>(c.maximumDeltaTime));
    c.deltaTime = static_cast<float>(clamped * c.timeScale);
    c.time += c.deltaTime;
    c.fixedBacklog += c.deltaTime;
    // Moves a fifth of the way towards the new delta: from 0.02, a frame of 0.03 gives 0.022. The
    // first frame seeds the average.
    c.smoothDeltaTime =
        c.frameCount == 1 ? c.deltaTime : c.smoothDeltaTime + (c.deltaTime - c.smoothDeltaTime) * 0.2f;
}

bool Time::BeginFixedStep() {
    auto& c = C();
    // A little slack so that float frame durations that add up to a step do not lose it.
    if (c.fixedBacklog + 1e-7 < c.fixedDeltaTime)
        return false;
    // The remainder carries over: a backlog of 0.05 with steps of 0.02 yields two steps and leaves
    // 0.01. The slack above can leave it slightly below zero, which the next frame absorbs.
    c.fixedBacklog -= c.fixedDeltaTime;
    c.fixedTime += c.fixedDeltaTime;
    c.fixedUnscaledTime += get_fixedUnscaledDeltaTime();
    c.inFixedTimeStep = true;
    return true;
}

void Time::EndFixedStep() {
    C().inFixedTimeStep = false;
}

void Time::LevelLoaded() {
    // Reads the frame time directly, even if called within a fixed step.
    C().levelLoadTime = C().time;
}

} // namespace Engine
