/*
 * Drives resumable tasks from a static list of entries. Start runs a task to its first yield at
 * once, and Tick resumes it in later frames until it is done, is stopped or its owner is gone.
 * Ending a task sets its stopped flag and marks its handle done; the entry itself is freed later
 * by Tick. The list has no lock, so all calls belong on one thread.
 */
#include "Loop/TaskScheduler.h"
#include "Engine/Core/Debug.h"
#include "Engine/Loop/Time.h"
#include "Engine/Scene/MonoBehaviour.h"

#include <vector>

namespace Engine {

namespace {

struct Entry {
    Task task;
    const MonoBehaviour* ownerKey = nullptr;
    std::weak_ptr<Runtime::Object> owner;
    std::string methodName;
    std::shared_ptr<Coroutine> handle;
    int resumeFrame = 0;
    bool stopped = false;
    // Set while the task is being resumed; Tick neither resumes nor removes such an entry, since
    // its frame is still executing.
    bool running = false;
};

// Entries are held by pointer so that their addresses survive growth of the vector when a resumed
// task starts another.
std::vector<std::unique_ptr<Entry>>& Entries() {
    static std::vector<std::unique_ptr<Entry>> entries;
    return entries;
}

// Resumes once; true while the task goes on.
bool Step(Entry& e) {
    e.running = true;
    try {
        e.task.Resume();
    } catch (...) {
        Debug::LogException(std::current_exception());
    }
    e.running = false;
    return !e.task.IsDone();
}

} // namespace

std::shared_ptr<Coroutine> TaskScheduler::Start(Task task, MonoBehaviour* owner, std::string methodName) {
    auto entry = std::make_unique<Entry>();
    entry->task = std::move(task);
    entry->ownerKey = owner;
    if (owner)
        entry->owner = owner->weak_from_this();
    entry->methodName = std::move(methodName);
    entry->handle = std::make_shared<Coroutine>();
    auto handle = entry->handle;
    Entry& e = *entry;
    Entries().push_back(std::move(entry));
    // The task may have stopped itself during its first step without being finished, so both
    // outcomes are checked.
    if (!Step(e) || e.stopped) {
        e.stopped = true;
        handle->done_ = true;
    } else {
        e.resumeFrame = Time::get_frameCount() + 1;
    }
    return handle;
}

void TaskScheduler::Stop(const MonoBehaviour* owner, const std::string_view* methodName,
                         const Coroutine* coroutine) {
    for (auto& e : Entries()) {
        // A null owner matches just the tasks started without one. The null filters below match
        // everything, and when both are given both must hold.
        if (e->stopped || e->ownerKey != owner)
            continue;
        if (methodName && e->methodName != *methodName)
            continue;
        if (coroutine && e->handle.get() != coroutine)
            continue;
        e->stopped = true;
        e->handle->done_ = true;
    }
}

void TaskScheduler::Tick() {
    auto& entries = Entries();
    int frame = Time::get_frameCount();
    // Tasks started during the walk have already taken their step for this frame, so the count is
    // fixed beforehand.
    size_t count = entries.size();
    for (size_t i = 0; i < count; ++i) {
        Entry& e = *entries[i];
        if (e.stopped || e.running || e.resumeFrame > frame)
            continue;
        if (e.ownerKey) {
            auto owner = e.owner.lock();
            // The raw key is dereferenced only after the weak reference has shown that the owner
            // still exists.
            if (!owner || static_cast<const MonoBehaviour*>(e.ownerKey)->IsDestroyed()) {
                e.stopped = true;
                e.handle->done_ = true;
                continue;
            }
        }
        if (Step(e)) {
            e.resumeFrame = frame + 1;
        } else {
            e.stopped = true;
            e.handle->done_ = true;
        }
    }
    // Dropping a task may run destructors that start or stop tasks; take the finished ones out first.
    std::vector<std::unique_ptr<Entry>> finished;
    for (auto& e : entries) {
        if (e->stopped && !e->running)
            finished.push_back(std::move(e));
    }
    std::erase(entries, nullptr);
}

void TaskScheduler::Clear() {
    // Moved to a local first, so that task destructors calling back into the scheduler find an
    // empty list instead of one being destroyed.
    auto entries = std::move(Entries());
    Entries().clear();
}

size_t TaskScheduler::RunningCount() {
    size_t n = 0;
    for (auto& e : Entries())
        n += e->stopped ? 0 : 1;
    return n;
}

} // namespace Engine
