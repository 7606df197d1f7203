#pragma once

#include "Engine/Scene/GameObject.h"
#include "Foundation/State.h"
#include "Runtime/Callback.h"

#include <memory>
#include <vector>

namespace Orrin {

// One running tween: a timed State that applies its effect at its progress each update and reports,
// once, whether it ran to its end.
class TweenAgent : public State {
    ORRIN_OBJECT_TYPE(TweenAgent)
public:
    using OnCompletedFunc = Runtime::Callback<"OnTweenCompletedFunc", void(bool)>;

    TweenAgent(std::shared_ptr<Engine::GameObject> rootGo, float duration);

    void AddOnCompleted(OnCompletedFunc::Ptr callback);
    void RemoveOnCompleted(const OnCompletedFunc::Ptr& callback);

    // A duration of 0 or less reaches its end at the first update, whatever the time step; a target the
    // engine has destroyed stops the tween unfinished.
    void Update(float deltaTime) override;

    const std::shared_ptr<Engine::GameObject>& GetTarget() const noexcept { return rootGo_; }
    float GetTime() const noexcept { return time_; }
    float GetDuration() const noexcept { return duration_; }
    float GetProgress() const noexcept { return progress_; }

protected:
    void OnStop() override;
    // Whatever the effect works on is still there; the target object itself is checked by Update.
    virtual bool IsTargetAlive() const { return true; }

    std::vector<OnCompletedFunc::Ptr> OnCompleted;
    std::shared_ptr<Engine::GameObject> rootGo_;
    float time_ = 0.0f;
    float duration_;
    float progress_ = 0.0f;
};

} // namespace Orrin
