#pragma once

#include "Runtime/Object.h"

namespace Engine {

// The handle of a task a script component started; it answers whether the task has ended.
class Coroutine : public Runtime::Object {
    ORRIN_OBJECT_TYPE(Coroutine)

public:
    bool IsDone() const noexcept { return done_; }

private:
    friend class TaskScheduler;
    bool done_ = false;
};

} // namespace Engine
