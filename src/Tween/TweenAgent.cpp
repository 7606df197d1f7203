/*
 * Carries a tween from its first update to its stop: Update turns elapsed time into progress for
 * the subclass's OnUpdate, and OnStop leaves the running set and reports the outcome.
 */
#include "Tween/TweenAgent.h"

#include "Tween/Tween.h"

#include <algorithm>
#include <utility>

namespace Orrin {

ORRIN_DEFINE_OBJECT_TYPE(TweenAgent, "TweenAgent", State)

TweenAgent::TweenAgent(std::shared_ptr<Engine::GameObject> rootGo, float duration)
    : rootGo_(std::move(rootGo)), duration_(duration) {}

void TweenAgent::AddOnCompleted(OnCompletedFunc::Ptr callback) {
    if (callback)
        OnCompleted.push_back(std::move(callback));
}

void TweenAgent::RemoveOnCompleted(const OnCompletedFunc::Ptr& callback) {
    if (!callback)
        return;
    // The search runs backwards, so of equal callbacks the last added goes: from A, B, A the
    // second A is erased.
    auto it = std::find_if(OnCompleted.rbegin(), OnCompleted.rend(),
                           [&](const OnCompletedFunc::Ptr& c) { return c->Equals(callback.get()); });
    if (it != OnCompleted.rend())
        OnCompleted.erase(std::next(it).base());
}

void TweenAgent::Update(float deltaTime) {
    if (GetStatus() == Status::Created)
        Start();
    if (!IsRunning())
        return;
    // Checked before time advances, so progress is still below 1 and the callbacks get false.
    if (!Engine::Object::IsAlive(rootGo_) || !IsTargetAlive()) {
        Stop();
        return;
    }
    time_ += deltaTime;
    // 0 / 0 and a negative length have no meaningful ratio: such a tween is over at once.
    progress_ = duration_ > 0.0f ? std::clamp(time_ / duration_, 0.0f, 1.0f) : 1.0f;
    // Runs before Stop so that the end value at progress 1 is applied.
    OnUpdate(deltaTime);
    if (progress_ >= 1.0f)
        Stop();
}

void TweenAgent::OnStop() {
    Tween::NotifyAgentStop(this);
    if (OnCompleted.empty())
        return;
    const bool success = progress_ >= 1.0f;
    // Copied because a callback may add or remove callbacks while the loop runs.
    auto callbacks = OnCompleted;
    for (const auto& callback : callbacks)
        callback->Invoke(success);
}

} // namespace Orrin
