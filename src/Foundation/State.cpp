/*
 * Runs a hook only when the current status allows the transition; other calls are ignored, and
 * nothing leaves Stop.
 */
#include "Foundation/State.h"

namespace Orrin {

ORRIN_DEFINE_OBJECT_TYPE(State, "State", Runtime::Object)

void State::Start() {
    if (status_ != Status::Created)
        return;
    status_ = Status::Running;
    OnStart();
}

void State::Stop() {
    if (status_ == Status::Stop)
        return;
    status_ = Status::Stop;
    OnStop();
}

void State::Update(float deltaTime) {
    if (status_ == Status::Created)
        Start();
    // Tested afresh, since OnStart may have suspended or stopped the state.
    if (status_ == Status::Running)
        OnUpdate(deltaTime);
}

void State::Suspend() {
    if (status_ != Status::Created && status_ != Status::Running)
        return;
    // A state suspended while Created resumes as Created, so the next Update still starts it.
    prevStatus_ = status_;
    status_ = Status::Suspend;
    OnSuspend();
}

void State::Resume() {
    if (status_ != Status::Suspend)
        return;
    status_ = prevStatus_;
    OnResume();
}

} // namespace Orrin
