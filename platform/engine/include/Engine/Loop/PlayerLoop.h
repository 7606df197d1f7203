#pragma once

#include "Engine/Loop/Task.h"
#include "Engine/Scene/Object.h"

#include <functional>
#include <memory>

namespace Engine {

// The frame loop. Each RunFrame(dt): clocks; fixed steps (FixedUpdate, then the fixed-step hooks); the
// input hooks; completed asynchronous operations; Start of new script components, Update, due delayed
// calls, the update hooks; resumable tasks; the animators; LateUpdate, the late hooks; the deferred destroys.
// Pause and quit come between frames. Everything here runs on the main thread.
class PlayerLoop {
public:
    enum class Phase {
        FixedStep,       // after each fixed step's FixedUpdate calls (physics, 2D triggers)
        Input,           // the frame's input
        AsyncOperations, // asynchronous operations completing in this frame
        Update,          // after Update and the delayed calls (UI event processing)
        LateUpdate,      // after LateUpdate
        EndOfFrame,      // after the deferred destroys
    };

    static void RunFrame(float deltaTime);
    // OnApplicationPause(paused) for every active script component, when the state changes.
    static void SetPaused(bool paused);
    static bool IsPaused();
    // OnApplicationQuit for every active script component, then every scene object destroyed.
    static void Quit();

    // Hooks run in registration order; one that throws is logged and the loop goes on.
    static int AddHook(Phase phase, std::function<void()> hook);
    static void RemoveHook(int token);

    // A task owned by no component: run to its first yield now, then resumed once a frame.
    static void StartTask(Task task);

    // The destroy queue behind Object::Destroy.
    static void ScheduleDestroy(const std::shared_ptr<Object>& object, float delay);

    // Destroys every scene object at once, drops tasks, delayed calls, destroys and hooks, and resets the
    // clocks: a fresh engine for the next test or run.
    static void Reset();
};

} // namespace Engine
