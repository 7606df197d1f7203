/*
 * Starts tweens and keeps them in one static list until they stop. The starters check the target,
 * build the matching agent and pass it to Add, which lists it; Update then steps the listed
 * agents. A stopping agent takes itself off the list through NotifyAgentStop, which Update calls
 * as well, so removal has to tolerate an agent that is already gone. Nothing here locks agents_,
 * so calls belong on one thread.
 */
#include "Tween/Tween.h"

#include "Runtime/Exception.h"
#include "Tween/TweenAgentAlpha.h"
#include "Tween/TweenAgentColor.h"
#include "Tween/TweenAgentMaterial.h"
#include "Tween/TweenAgentMoveTo.h"
#include "Tween/TweenAgentShakePosition.h"

#include <algorithm>
#include <utility>

namespace Orrin {

namespace {

// Returns the same reference it was given, so a starter can wrap its target inside the constructor
// arguments and a null one raises before the agent is built.
const std::shared_ptr<Engine::GameObject>& Checked(const std::shared_ptr<Engine::GameObject>& target) {
    if (!target)
        Runtime::ThrowNullReference();
    return target;
}

} // namespace

void Tween::Update(float deltaTime) {
    // The copy keeps the loop valid while agents_ changes under it: a finishing agent erases
    // itself, and its callback may start or stop other tweens. It also holds a reference to each
    // agent, so one erased in mid-pass lives until the pass ends.
    const auto snapshot = agents_;
    for (const auto& agent : snapshot) {
        agent->Update(deltaTime);
        // Usually the agent has already removed itself in OnStop, and this second call then finds
        // nothing.
        if (agent->IsStop())
            NotifyAgentStop(agent.get());
    }
}

void Tween::Shutdown() {
    // Stopping an agent erases it from agents_, so the loop walks a copy here too.
    const auto snapshot = agents_;
    for (const auto& agent : snapshot)
        agent->Stop();
    // Also drops agents that a completion callback started during the loop.
    agents_.clear();
}

// Matches by address and does nothing when the agent is not listed. Erasing keeps the order of the
// remaining agents, which is the order Update steps them in.
void Tween::NotifyAgentStop(const TweenAgent* agent) {
    auto it =
        std::find_if(agents_.begin(), agents_.end(), [agent](const AgentPtr& a) { return a.get() == agent; });
    if (it != agents_.end())
        agents_.erase(it);
}

Tween::AgentPtr Tween::Add(AgentPtr agent, OnCompletedFunc::Ptr onCompleted) {
    // The callback is attached before the agent is listed, so it is in place by the first update;
    // a null one is ignored by AddOnCompleted.
    agent->AddOnCompleted(std::move(onCompleted));
    // Copies the pointer, so the list and the caller share one agent and the caller may drop its
    // own.
    agents_.push_back(agent);
    return agent;
}

Tween::AgentPtr Tween::MoveTo(const std::shared_ptr<Engine::GameObject>& target,
                              const Engine::Vector3& position, float duration, bool isLocal,
                              OnCompletedFunc::Ptr onCompleted) {
    return Add(std::make_shared<TweenAgentMoveTo>(Checked(target), position, duration, isLocal),
               std::move(onCompleted));
}

Tween::AgentPtr Tween::ShakePosition(const std::shared_ptr<Engine::GameObject>& target,
                                     const Engine::Vector3& maxOffset, float duration, bool isLocal,
                                     OnCompletedFunc::Ptr onCompleted) {
    return Add(std::make_shared<TweenAgentShakePosition>(Checked(target), maxOffset, duration, isLocal),
               std::move(onCompleted));
}

Tween::AgentPtr Tween::FadeFrom(const std::shared_ptr<Engine::GameObject>& target, float alpha,
                                float duration, OnCompletedFunc::Ptr onCompleted) {
    // The -1 stands in for a property id and goes through ResolvePropertyID in the agent's
    // constructor.
    return FadeFrom(target, alpha, duration, -1, std::move(onCompleted));
}

Tween::AgentPtr Tween::FadeFrom(const std::shared_ptr<Engine::GameObject>& target, float alpha,
                                float duration, int propertyId, OnCompletedFunc::Ptr onCompleted) {
    // The final true reverses the agent: the material starts at the given alpha and ends at its
    // own.
    return Add(std::make_shared<TweenAgentAlpha>(Checked(target), alpha, duration, propertyId, true),
               std::move(onCompleted));
}

Tween::AgentPtr Tween::FadeFrom(const std::shared_ptr<Engine::GameObject>& target, float alpha,
                                float duration, std::string_view propertyName,
                                OnCompletedFunc::Ptr onCompleted) {
    // An empty property name selects the default property, through GetPropertyID.
    return Add(std::make_shared<TweenAgentAlpha>(Checked(target), alpha, duration, propertyName, true),
               std::move(onCompleted));
}

Tween::AgentPtr Tween::FadeTo(const std::shared_ptr<Engine::GameObject>& target, float alpha, float duration,
                              OnCompletedFunc::Ptr onCompleted) {
    return FadeTo(target, alpha, duration, -1, std::move(onCompleted));
}

Tween::AgentPtr Tween::FadeTo(const std::shared_ptr<Engine::GameObject>& target, float alpha, float duration,
                              int propertyId, OnCompletedFunc::Ptr onCompleted) {
    // The final false runs the agent forwards, from the material's own alpha to the given one.
    return Add(std::make_shared<TweenAgentAlpha>(Checked(target), alpha, duration, propertyId, false),
               std::move(onCompleted));
}

Tween::AgentPtr Tween::FadeTo(const std::shared_ptr<Engine::GameObject>& target, float alpha, float duration,
                              std::string_view propertyName, OnCompletedFunc::Ptr onCompleted) {
    return Add(std::make_shared<TweenAgentAlpha>(Checked(target), alpha, duration, propertyName, false),
               std::move(onCompleted));
}

Tween::AgentPtr Tween::ColorFrom(const std::shared_ptr<Engine::GameObject>& target,
                                 const Engine::Color& color, float duration, bool includeAlpha,
                                 OnCompletedFunc::Ptr onCompleted) {
    return ColorFrom(target, color, duration, -1, includeAlpha, std::move(onCompleted));
}

Tween::AgentPtr Tween::ColorFrom(const std::shared_ptr<Engine::GameObject>& target,
                                 const Engine::Color& color, float duration, int propertyId,
                                 bool includeAlpha, OnCompletedFunc::Ptr onCompleted) {
    // Two adjacent flags end the argument list, includeAlpha first and then reverse; swapping them
    // would still compile.
    return Add(
        std::make_shared<TweenAgentColor>(Checked(target), color, duration, propertyId, includeAlpha, true),
        std::move(onCompleted));
}

Tween::AgentPtr Tween::ColorFrom(const std::shared_ptr<Engine::GameObject>& target,
                                 const Engine::Color& color, float duration, std::string_view propertyName,
                                 bool includeAlpha, OnCompletedFunc::Ptr onCompleted) {
    return Add(
        std::make_shared<TweenAgentColor>(Checked(target), color, duration, propertyName, includeAlpha, true),
        std::move(onCompleted));
}

Tween::AgentPtr Tween::ColorTo(const std::shared_ptr<Engine::GameObject>& target, const Engine::Color& color,
                               float duration, bool includeAlpha, OnCompletedFunc::Ptr onCompleted) {
    return ColorTo(target, color, duration, -1, includeAlpha, std::move(onCompleted));
}

Tween::AgentPtr Tween::ColorTo(const std::shared_ptr<Engine::GameObject>& target, const Engine::Color& color,
                               float duration, int propertyId, bool includeAlpha,
                               OnCompletedFunc::Ptr onCompleted) {
    // Same agent as ColorFrom, with reverse off, so the given colour is the end and not the start.
    return Add(
        std::make_shared<TweenAgentColor>(Checked(target), color, duration, propertyId, includeAlpha, false),
        std::move(onCompleted));
}

Tween::AgentPtr Tween::ColorTo(const std::shared_ptr<Engine::GameObject>& target, const Engine::Color& color,
                               float duration, std::string_view propertyName, bool includeAlpha,
                               OnCompletedFunc::Ptr onCompleted) {
    return Add(std::make_shared<TweenAgentColor>(Checked(target), color, duration, propertyName, includeAlpha,
                                                 false),
               std::move(onCompleted));
}

} // namespace Orrin
