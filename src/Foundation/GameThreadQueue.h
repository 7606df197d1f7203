#pragma once

#include <cstdint>
#include <functional>

namespace Orrin {

// Hands work from other threads to the engine's main thread, which drains the queue once per frame.
class GameThreadQueue {
public:
    using Task = std::function<void()>;

    GameThreadQueue() = delete;

    // Records the calling thread as the main thread.
    static void Init();
    // Forgets the main thread; tasks still queued stay queued and do not run.
    static void Shutdown();

    // From any thread: runs the task at once, unprotected, when asked to and called on the main thread;
    // otherwise queues it for the next Update.
    static void Dispatch(Task task, bool execImmediately);

    // On the main thread: runs every task queued so far, in order. A task that throws is logged at Info
    // and the others still run; tasks queued meanwhile wait for the next Update.
    static void Update();

    // The main thread's id, 0 when none is known.
    static int32_t MainThreadId() noexcept;
    // The calling thread's id as MainThreadId reports it (never 0).
    static int32_t CurrentThreadId() noexcept;
};

} // namespace Orrin
