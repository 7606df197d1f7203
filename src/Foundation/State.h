#pragma once

#include "Runtime/Object.h"

#include <cstdint>

namespace Orrin {

// Base of things that start, update, suspend, resume and stop (the tween agents). Every transition
// sets the new status before its hook runs.
class State : public Runtime::Object {
    ORRIN_OBJECT_TYPE(State)
public:
    enum class Status : int32_t {
        Created = 0,
        Running = 1,
        Suspend = 2,
        Stop = 3,
    };

    // Only from Created.
    virtual void Start();
    // From any status but Stop.
    virtual void Stop();
    // Starts a Created state, then updates it if it is Running.
    virtual void Update(float deltaTime);
    // From Created or Running; Resume returns to that status.
    virtual void Suspend();
    // Only from Suspend.
    virtual void Resume();

    Status GetStatus() const noexcept { return status_; }
    bool IsRunning() const noexcept { return status_ == Status::Running; }
    bool IsSuspend() const noexcept { return status_ == Status::Suspend; }
    bool IsStop() const noexcept { return status_ == Status::Stop; }

protected:
    virtual void OnStart() {}
    virtual void OnStop() {}
    virtual void OnUpdate(float /*deltaTime*/) {}
    virtual void OnSuspend() {}
    virtual void OnResume() {}

private:
    Status status_ = Status::Created;
    Status prevStatus_ = Status::Created;
};

} // namespace Orrin
