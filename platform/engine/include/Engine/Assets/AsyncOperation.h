#pragma once

#include "Runtime/Object.h"

#include <functional>
#include <memory>
#include <vector>

namespace Engine {

// An operation that completes in a later frame, in the frame loop's asynchronous-operations step. Its
// completion listeners run then, in the order they were added, over a snapshot; one added after completion
// runs at once. Main thread only.
class AsyncOperation : public Runtime::Object {
    ORRIN_OBJECT_TYPE(AsyncOperation)

public:
    using Completed = std::function<void(AsyncOperation&)>;

    bool get_isDone() const { return done_; }
    // 0 until done, then 1.
    float get_progress() const { return done_ ? 1.0f : 0.0f; }
    int get_priority() const { return priority_; }
    void set_priority(int priority) { priority_ = priority; }
    bool get_allowSceneActivation() const { return allowSceneActivation_; }
    void set_allowSceneActivation(bool allow) { allowSceneActivation_ = allow; }

    int AddCompleted(Completed listener);
    void RemoveCompleted(int token);

    // Schedules `work` to run when `frames` frames have begun (at least 1), then completes the operation.
    static void Schedule(const std::shared_ptr<AsyncOperation>& operation, std::function<void()> work,
                         int frames = 1);
    // The frame loop's step.
    static void CompleteDue();
    static void Clear();

protected:
    void Complete();

private:
    struct Listener {
        int token;
        std::shared_ptr<Completed> call;
    };
    std::vector<Listener> listeners_;
    int nextToken_ = 1;
    int priority_ = 0;
    bool allowSceneActivation_ = true;
    bool done_ = false;
};

} // namespace Engine
