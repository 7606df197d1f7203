#pragma once

#include "Engine/Math/Color.h"
#include "Engine/Math/Vector3.h"
#include "Engine/Scene/GameObject.h"
#include "Tween/TweenAgent.h"

#include <memory>
#include <string_view>
#include <vector>

namespace Orrin {

// The running tweens. A starter makes its agent, which reads its start values at once, and the agent first
// advances at the next Update. A null target raises a null reference before any agent is made.
class Tween {
public:
    using OnCompletedFunc = TweenAgent::OnCompletedFunc;
    using AgentPtr = std::shared_ptr<TweenAgent>;

    Tween() = delete;

    static void Init() {}
    // Advances the agents present when the pass begins, in the order they were started; agents started
    // meanwhile wait for the next pass.
    static void Update(float deltaTime);
    // Stops every agent (each reports false unless it had reached its end) and empties the set.
    static void Shutdown();
    static void NotifyAgentStop(const TweenAgent* agent);

    static AgentPtr MoveTo(const std::shared_ptr<Engine::GameObject>& target, const Engine::Vector3& position,
                           float duration, bool isLocal, OnCompletedFunc::Ptr onCompleted);
    static AgentPtr ShakePosition(const std::shared_ptr<Engine::GameObject>& target,
                                  const Engine::Vector3& maxOffset, float duration, bool isLocal,
                                  OnCompletedFunc::Ptr onCompleted);

    static AgentPtr FadeFrom(const std::shared_ptr<Engine::GameObject>& target, float alpha, float duration,
                             OnCompletedFunc::Ptr onCompleted);
    static AgentPtr FadeFrom(const std::shared_ptr<Engine::GameObject>& target, float alpha, float duration,
                             int propertyId, OnCompletedFunc::Ptr onCompleted);
    static AgentPtr FadeFrom(const std::shared_ptr<Engine::GameObject>& target, float alpha, float duration,
                             std::string_view propertyName, OnCompletedFunc::Ptr onCompleted);
    static AgentPtr FadeTo(const std::shared_ptr<Engine::GameObject>& target, float alpha, float duration,
                           OnCompletedFunc::Ptr onCompleted);
    static AgentPtr FadeTo(const std::shared_ptr<Engine::GameObject>& target, float alpha, float duration,
                           int propertyId, OnCompletedFunc::Ptr onCompleted);
    static AgentPtr FadeTo(const std::shared_ptr<Engine::GameObject>& target, float alpha, float duration,
                           std::string_view propertyName, OnCompletedFunc::Ptr onCompleted);

    static AgentPtr ColorFrom(const std::shared_ptr<Engine::GameObject>& target, const Engine::Color& color,
                              float duration, bool includeAlpha, OnCompletedFunc::Ptr onCompleted);
    static AgentPtr ColorFrom(const std::shared_ptr<Engine::GameObject>& target, const Engine::Color& color,
                              float duration, int propertyId, bool includeAlpha,
                              OnCompletedFunc::Ptr onCompleted);
    static AgentPtr ColorFrom(const std::shared_ptr<Engine::GameObject>& target, const Engine::Color& color,
                              float duration, std::string_view propertyName, bool includeAlpha,
                              OnCompletedFunc::Ptr onCompleted);
    static AgentPtr ColorTo(const std::shared_ptr<Engine::GameObject>& target, const Engine::Color& color,
                            float duration, bool includeAlpha, OnCompletedFunc::Ptr onCompleted);
    static AgentPtr ColorTo(const std::shared_ptr<Engine::GameObject>& target, const Engine::Color& color,
                            float duration, int propertyId, bool includeAlpha,
                            OnCompletedFunc::Ptr onCompleted);
    static AgentPtr ColorTo(const std::shared_ptr<Engine::GameObject>& target, const Engine::Color& color,
                            float duration, std::string_view propertyName, bool includeAlpha,
                            OnCompletedFunc::Ptr onCompleted);

    static size_t AgentCount() noexcept { return agents_.size(); }

private:
    static AgentPtr Add(AgentPtr agent, OnCompletedFunc::Ptr onCompleted);

    static inline std::vector<AgentPtr> agents_;
};

} // namespace Orrin
