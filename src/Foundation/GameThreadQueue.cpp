/*
 * Collects tasks from other threads under a mutex and runs them when Update is called. The
 * recorded thread id decides whether Dispatch may run a task on the spot, and 0 stands for no main
 * thread. Update takes the whole queue in one swap and then works without the lock.
 */
#include "Foundation/GameThreadQueue.h"

#include "Foundation/Diagnostics.h"

#include <unistd.h>

#include <atomic>
#include <exception>
#include <mutex>
#include <utility>
#include <vector>

namespace Orrin {

namespace {

std::atomic<int32_t> mainThreadId_{0};
std::mutex taskQueueMutex_;
std::vector<GameThreadQueue::Task> taskQueue_;

} // namespace

void GameThreadQueue::Init() {
    mainThreadId_.store(CurrentThreadId());
}

void GameThreadQueue::Shutdown() {
    mainThreadId_.store(0);
    // Tasks still queued never run: not even after a later Init, which starts a fresh queue.
    std::lock_guard lock(taskQueueMutex_);
    taskQueue_.clear();
}

int32_t GameThreadQueue::MainThreadId() noexcept {
    return mainThreadId_.load();
}

int32_t GameThreadQueue::CurrentThreadId() noexcept {
    return static_cast<int32_t>(gettid());
}

void GameThreadQueue::Dispatch(Task task, bool execImmediately) {
    int32_t main = MainThreadId();
    // With no main thread recorded, even an immediate request is queued. A task run here overtakes
    // those already waiting.
    if (execImmediately && main != 0 && CurrentThreadId() == main) {
        task();
        return;
    }
    std::lock_guard lock(taskQueueMutex_);
    taskQueue_.push_back(std::move(task));
}

void GameThreadQueue::Update() {
    std::vector<Task> tasks;
    {
        // The lock covers only the swap: a task that calls Dispatch while running would otherwise
        // deadlock on this non-recursive mutex.
        std::lock_guard lock(taskQueueMutex_);
        tasks.swap(taskQueue_);
    }
    for (auto& task : tasks) {
        try {
            task();
        } catch (const std::exception& e) {
            Diagnostics::Log("GameThreadQueue receive a exception.\nerror={0}\nstack={1}",
                             Diagnostics::MessageOf(e), Diagnostics::StackTraceOf(e));
        } catch (...) {
            Diagnostics::Log("GameThreadQueue receive a exception.\nerror={0}\nstack={1}",
                             "unknown exception", "");
        }
    }
}

} // namespace Orrin
