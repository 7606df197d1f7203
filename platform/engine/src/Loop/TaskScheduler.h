#pragma once

#include "Engine/Loop/Coroutine.h"
#include "Engine/Loop/Task.h"

#include <memory>
#include <string>
#include <string_view>

namespace Engine {

class MonoBehaviour;

// The running resumable tasks. A task resumes at most once a frame, never in the frame it yielded in, and
// a stopped task is dropped only once it is not running, so a task may stop itself or its owner.
class TaskScheduler {
public:
    // Runs the task to its first yield now; returns its handle (done already if it never yielded).
    static std::shared_ptr<Coroutine> Start(Task task, MonoBehaviour* owner, std::string methodName);
    // Stops the owner's tasks: those started under `methodName`, the one behind `coroutine`, or all.
    static void Stop(const MonoBehaviour* owner, const std::string_view* methodName,
                     const Coroutine* coroutine);
    // The frame's task step.
    static void Tick();
    static void Clear();
    static size_t RunningCount();
};

} // namespace Engine
