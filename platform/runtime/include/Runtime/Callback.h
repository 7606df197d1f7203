#pragma once

#include "Runtime/Delegate.h"
#include "Runtime/Type.h"

#include <algorithm>
#include <cstddef>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

namespace Runtime {

// A compile-time name: the nominal identity of a callback type.
template <size_t N> struct CallbackName {
    constexpr CallbackName(const char (&text)[N]) { std::copy_n(text, N, value); }
    char value[N];
};

template <CallbackName Name, class Sig> class Callback;

// A callback kind of its own: Callback<"OnCompletedFunc", void(bool)> and Callback<"OnLoginCallback",
// void(bool)> are different types with different descriptors, both deriving "Delegate". Invoke calls
// every invocation in order over the list as it was when called; the result is the last one's.
template <CallbackName Name, class R, class... Args>
class Callback<Name, R(Args...)> final : public Delegate {
    struct Token {};

public:
    using Function = std::function<R(Args...)>;
    using Ptr = std::shared_ptr<Callback>;

    static const Type& StaticType() {
        static const Type type(Name.value, TypeKind::Delegate, &Delegate::StaticType());
        return type;
    }
    const Type& GetType() const override { return StaticType(); }

    // A callback of one invocation whose identity is its own: only this callback (or a combination
    // holding it) removes it.
    static Ptr Create(Function function) {
        auto holder = std::make_shared<const Function>(std::move(function));
        const void* method = holder.get();
        return One(Invocation{nullptr, method, std::move(holder)});
    }
    // A callback whose identity is (target, method): two made from the same pair are equal, and either
    // removes the other, as the script bridge's callbacks around one script function must.
    static Ptr Create(ObjectPtr target, const void* method, Function function) {
        return One(
            Invocation{std::move(target), method, std::make_shared<const Function>(std::move(function))});
    }
    // A callback calling `Method` on `target`, identified by the pair.
    template <auto Method, class C> static Ptr Bind(std::shared_ptr<C> target) {
        C* raw = target.get();
        return Create(std::move(target), &MethodKey<Method>,
                      [raw](Args... args) -> R { return (raw->*Method)(std::forward<Args>(args)...); });
    }

    R Invoke(Args... args) const {
        auto invocations = Snapshot();
        if constexpr (std::is_void_v<R>) {
            for (const auto& inv : *invocations)
                (*static_cast<const Function*>(inv.function.get()))(args...);
        } else {
            R result{};
            for (const auto& inv : *invocations)
                result = (*static_cast<const Function*>(inv.function.get()))(args...);
            return result;
        }
    }

    static Ptr Combine(const Ptr& a, const Ptr& b) {
        return std::static_pointer_cast<Callback>(Delegate::Combine(a, b));
    }
    static Ptr Remove(const Ptr& source, const Ptr& value) {
        return std::static_pointer_cast<Callback>(Delegate::Remove(source, value));
    }

    Callback(Token, std::vector<Invocation> invocations) : Delegate(std::move(invocations)) {}

private:
    template <auto Method> static constexpr char MethodKey = 0;

    static Ptr One(Invocation invocation) {
        std::vector<Invocation> list;
        list.push_back(std::move(invocation));
        return std::make_shared<Callback>(Token{}, std::move(list));
    }

    DelegatePtr Make(std::vector<Invocation> invocations) const override {
        return std::make_shared<Callback>(Token{}, std::move(invocations));
    }
};

} // namespace Runtime
