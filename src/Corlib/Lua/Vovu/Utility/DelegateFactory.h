#pragma once

#include "Corlib/Lua/Object/LuaFunction.h"
#include "Runtime/Delegate.h"
#include "Runtime/Exception.h"
#include "Runtime/Type.h"

#include <functional>
#include <memory>
#include <unordered_map>

namespace Core {

// Wraps a script function into a callback of a given callback type. Each creator makes a new callback
// whose target is the function and whose method is the LuaFunction adapter of the creator's name, so
// the function's handle lives as long as the callback.
class DelegateFactory {
public:
    using DelegateFunctor = std::function<Runtime::DelegatePtr(const std::shared_ptr<LuaFunction>&)>;

    DelegateFactory() = delete;

    // Starts with no creators: the bindings add theirs as they register (Vovu::Register).
    static void Init();
    static void Shutdown();

    // The creator registered for exactly `t` (types are not folded); none raises "Cannot find factory
    // creator, T={0}".
    static Runtime::DelegatePtr Create(const Runtime::Type& t, const std::shared_ptr<LuaFunction>& func);
    template <class T> static std::shared_ptr<T> Create(const std::shared_ptr<LuaFunction>& func) {
        return std::static_pointer_cast<T>(Create(T::StaticType(), func));
    }

    // Registers the creator of callback type T (a Runtime::Callback), calling `Adapter` on the function.
    template <class T, auto Adapter> static void Add() {
        Add(T::StaticType(), [](const std::shared_ptr<LuaFunction>& func) -> Runtime::DelegatePtr {
            return T::template Bind<Adapter>(func);
        });
    }
    static void Add(const Runtime::Type& t, DelegateFunctor creator);

    // The creators by name, for a callback type T of the matching shape.
    template <class T> static typename T::Ptr OrrinAction(const std::shared_ptr<LuaFunction>& func) {
        return T::template Bind<&LuaFunction::OrrinAction>(func);
    }
    template <class T>
    static typename T::Ptr InputField_OnValidateInput(const std::shared_ptr<LuaFunction>& func) {
        return T::template Bind<&LuaFunction::InputField_OnValidateInput>(func);
    }
    template <class T>
    static typename T::Ptr Camera_CameraCallback(const std::shared_ptr<LuaFunction>& func) {
        return T::template Bind<&LuaFunction::Camera_CameraCallback>(func);
    }
    template <class T> static typename T::Ptr OnTweenCompletedFunc(const std::shared_ptr<LuaFunction>& func) {
        return T::template Bind<&LuaFunction::OnTweenCompletedFunc>(func);
    }
    template <class T>
    static typename T::Ptr OnResourceRequestLoadedCallback(const std::shared_ptr<LuaFunction>& func) {
        return T::template Bind<&LuaFunction::OnResourceRequestLoadedCallback>(func);
    }
    template <class T> static typename T::Ptr OnSdkLoginCallback(const std::shared_ptr<LuaFunction>& func) {
        return T::template Bind<&LuaFunction::OnSdkLoginCallback>(func);
    }
    template <class T>
    static typename T::Ptr OnTriggerEnterCallback(const std::shared_ptr<LuaFunction>& func) {
        return T::template Bind<&LuaFunction::OnTriggerEnterCallback>(func);
    }
    template <class T>
    static typename T::Ptr OnTriggerStayCallback(const std::shared_ptr<LuaFunction>& func) {
        return T::template Bind<&LuaFunction::OnTriggerStayCallback>(func);
    }
    template <class T>
    static typename T::Ptr OnTriggerExitCallback(const std::shared_ptr<LuaFunction>& func) {
        return T::template Bind<&LuaFunction::OnTriggerExitCallback>(func);
    }
    template <class T>
    static typename T::Ptr OnUSliderEventListener(const std::shared_ptr<LuaFunction>& func) {
        return T::template Bind<&LuaFunction::OnUSliderEventListener>(func);
    }

private:
    static std::unordered_map<const Runtime::Type*, DelegateFunctor> factories_;
};

} // namespace Core
