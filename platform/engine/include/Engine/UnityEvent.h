#pragma once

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

// The base of every UI event: its listeners added at run time (this engine stores no persistent ones).
class UnityEventBase : public Runtime::Object {
    ORRIN_OBJECT_TYPE(UnityEventBase)
public:
    int GetPersistentEventCount() const { return 0; }
    std::shared_ptr<Runtime::Object> GetPersistentTarget(int) const { return nullptr; }
    std::string GetPersistentMethodName(int) const { return {}; }
    virtual void RemoveAllListeners() = 0;
    std::string ToString() const override { return GetType().Name(); }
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

} // namespace Engine
