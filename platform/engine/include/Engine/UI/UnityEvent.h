#pragma once

#include "Engine/Math/Vector2.h"
#include "Engine/Scene/Object.h"

#include "Runtime/Callback.h"
#include "Runtime/Object.h"

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Engine {

// The listener of a UI event without arguments; scripts make one with the "OrrinAction" creator.
using UnityAction = Runtime::Callback<"OrrinAction", void()>;

// The base of every UI event: its listeners added at run time, and its persistent listeners, the calls
// stored with the event's saved data (a target object and the name of the method to call on it), which
// removing the run-time listeners leaves in place.
class UnityEventBase : public Runtime::Object {
    ORRIN_OBJECT_TYPE(UnityEventBase)
public:
    // What the saved data of an event sets up; a null target stands for a target that is missing.
    void AddPersistentListener(std::shared_ptr<Engine::Object> target, std::string methodName);
    int GetPersistentEventCount() const { return static_cast<int>(persistentCalls_.size()); }
    // An index outside the persistent listeners raises an index-out-of-range error.
    std::shared_ptr<Engine::Object> GetPersistentTarget(int index) const;
    std::string GetPersistentMethodName(int index) const;
    virtual void RemoveAllListeners() = 0;
    std::string ToString() const override { return GetType().Name(); }

private:
    struct PersistentCall {
        std::shared_ptr<Engine::Object> target;
        std::string methodName;
    };
    const PersistentCall& PersistentCallAt(int index) const;

    std::vector<PersistentCall> persistentCalls_;
};

// A UI event whose listeners take `Args`; Invoke calls them in order over the list as it was, so a
// listener that adds or removes listeners changes only later invocations.
template <class... Args> class UnityEventOf : public UnityEventBase {
public:
    using Listener = std::function<void(Args...)>;
    // Removal is by the token an add returned.
    using Token = std::shared_ptr<const Listener>;

    Token AddListener(Listener listener) {
        auto token = std::make_shared<const Listener>(std::move(listener));
        listeners_.push_back(token);
        return token;
    }
    void RemoveListener(const Token& token) { std::erase(listeners_, token); }
    void RemoveAllListeners() override { listeners_.clear(); }
    size_t ListenerCount() const noexcept { return listeners_.size(); }

    void Invoke(Args... args) const {
        auto snapshot = listeners_;
        for (const auto& listener : snapshot)
            (*listener)(args...);
    }

private:
    std::vector<Token> listeners_;
};

// The UI event without arguments, whose listeners are callbacks: removing one removes every listener
// added with an equal callback.
class UnityEvent : public UnityEventBase {
    ORRIN_OBJECT_TYPE(UnityEvent)
public:
    void AddListener(const UnityAction::Ptr& call);
    void RemoveListener(const UnityAction::Ptr& call);
    void RemoveAllListeners() override { listeners_.clear(); }
    size_t ListenerCount() const noexcept { return listeners_.size(); }
    void Invoke() const;

private:
    std::vector<UnityAction::Ptr> listeners_;
};

// The value events of the input field (the text after a change, the submitted text) and of the scroll
// view (its normalised position); the other controls with one-value events nest their own.
class InputFieldOnChangeEvent : public UnityEventOf<std::string> {
    ORRIN_OBJECT_TYPE(InputFieldOnChangeEvent)
};
class InputFieldSubmitEvent : public UnityEventOf<std::string> {
    ORRIN_OBJECT_TYPE(InputFieldSubmitEvent)
};
class ScrollRectEvent : public UnityEventOf<Vector2> {
    ORRIN_OBJECT_TYPE(ScrollRectEvent)
};

} // namespace Engine
