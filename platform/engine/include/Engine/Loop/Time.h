#pragma once

namespace Engine {

// The frame clock. Time advances only through the frame loop (PlayerLoop), by the simulated frame
// durations it is given, so runs are deterministic. Main thread only.
class Time {
public:
    static float get_time();
    static double get_timeAsDouble();
    static float get_timeSinceLevelLoad();
    static double get_timeSinceLevelLoadAsDouble();
    static float get_deltaTime();
    static float get_fixedTime();
    static double get_fixedTimeAsDouble();
    static float get_unscaledTime();
    static double get_unscaledTimeAsDouble();
    static float get_fixedUnscaledTime();
    static double get_fixedUnscaledTimeAsDouble();
    static float get_unscaledDeltaTime();
    static float get_fixedUnscaledDeltaTime();
    static float get_fixedDeltaTime();
    // A step of 0 or less (or not a number) is refused with an argument failure, since the fixed-step loop
    // would never end; steps under 0.0001 s are raised to it.
    static void set_fixedDeltaTime(float value);
    static float get_maximumDeltaTime();
    // Values under the fixed step are raised to it.
    static void set_maximumDeltaTime(float value);
    static float get_smoothDeltaTime();
    static float get_maximumParticleDeltaTime();
    static void set_maximumParticleDeltaTime(float value);
    static float get_timeScale();
    // A negative or non-finite scale is refused with an argument failure.
    static void set_timeScale(float value);
    static int get_frameCount();
    static int get_renderedFrameCount();
    static float get_realtimeSinceStartup();
    static double get_realtimeSinceStartupAsDouble();
    static float get_captureDeltaTime();
    // A capture delta above 0 replaces every frame's duration.
    static void set_captureDeltaTime(float value);
    static int get_captureFramerate();
    static void set_captureFramerate(int value);
    static bool get_inFixedTimeStep();

    // The frame loop's steps.
    static void Reset();
    // Starts a frame of `realDelta` seconds: counts it and advances every clock but the fixed one.
    static void BeginFrame(double realDelta);
    // Whether another fixed step is due in this frame; if so, enters it and advances the fixed clocks.
    static bool BeginFixedStep();
    static void EndFixedStep();
    static void LevelLoaded();
};

} // namespace Engine
