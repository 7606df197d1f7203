/*
 * Runs deferred work in a later frame and then notifies listeners. Schedule queues an operation
 * with its due frame, and each call of CompleteDue runs and completes what has come due. The
 * process-wide queue holds strong pointers, so a queued operation survives its requester dropping
 * it.
 */
#include "Engine/Assets/AsyncOperation.h"
#include "Engine/Assets/AssetBundleRequest.h"
#include "Engine/Core/Debug.h"
#include "Engine/Loop/Time.h"

#include <algorithm>

ORRIN_DEFINE_OBJECT_TYPE(Engine::AsyncOperation, "AsyncOperation", Runtime::Object)
ORRIN_DEFINE_OBJECT_TYPE(Engine::AssetBundleRequest, "AssetBundleRequest", Engine::AsyncOperation)

namespace Engine {

namespace {

struct Scheduled {
    std::shared_ptr<AsyncOperation> operation;
    std::function<void()> work;
    int dueFrame;
};

std::vector<Scheduled>& Pending() {
    static std::vector<Scheduled> pending;
    return pending;
}

} // namespace

int AsyncOperation::AddCompleted(Completed listener) {
    if (done_) {
        try {
            listener(*this);
        } catch (...) {
            Debug::LogException(std::current_exception());
        }
        return 0;
    }
    int token = nextToken_++;
    listeners_.push_back({token, std::make_shared<Completed>(std::move(listener))});
    return token;
}

void AsyncOperation::RemoveCompleted(int token) {
    std::erase_if(listeners_, [token](const Listener& l) { return l.token == token; });
}

void AsyncOperation::Complete() {
    done_ = true;
    // The list is moved out before the calls, so listeners may add or remove others. Additions run
    // at once because done_ is already set, and removals no longer affect this round.
    auto listeners = std::move(listeners_);
    listeners_.clear();
    for (auto& l : listeners) {
        try {
            (*l.call)(*this);
        } catch (...) {
            Debug::LogException(std::current_exception());
        }
    }
}

void AsyncOperation::Schedule(const std::shared_ptr<AsyncOperation>& operation, std::function<void()> work,
                              int frames) {
    // At least one frame passes: scheduled in frame 10 with frames 0, the work is due in frame 11.
    Pending().push_back({operation, std::move(work), Time::get_frameCount() + std::max(frames, 1)});
}

void AsyncOperation::CompleteDue() {
    int frame = Time::get_frameCount();
    auto& pending = Pending();
    // Due entries leave the queue before they run, since work may call Schedule and grow the
    // vector.
    std::vector<Scheduled> due;
    std::erase_if(pending, [&](Scheduled& s) {
        if (s.dueFrame > frame)
            return false;
        due.push_back(std::move(s));
        return true;
    });
    for (auto& s : due) {
        try {
            if (s.work)
                s.work();
        } catch (...) {
            Debug::LogException(std::current_exception());
        }
        // Reached even when the work threw, so listeners are still notified.
        s.operation->Complete();
    }
}

void AsyncOperation::Clear() {
    Pending().clear();
}

} // namespace Engine
