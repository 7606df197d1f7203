/*
 * Binds the host's callbacks to one script class and lets scripts turn their functions into them.
 * There are two routes: a named static function, whose callback type is fixed at compile time, and
 * "+" on an existing callback, which takes the type from that callback. Both go through
 * DelegateFactory, and both refuse a nil function through Checked. "-" works backwards, searching
 * the callback's invocations for the one whose target wraps the given function.
 */
#include "Corlib/Lua/Vovu/Core/O_Delegate.h"

#include "Corlib/Lua/Object/LuaFunction.h"
#include "Corlib/Lua/Vovu/Binder.h"
#include "Corlib/Lua/Vovu/Core/O_Object.h"
#include "Corlib/Lua/Vovu/Utility/DelegateFactory.h"

#include "Behaviour/CollisionTrigger.h"
#include "Component/UI/USliderEvent.h"
#include "Engine/Camera/Camera.h"
#include "Engine/UI/InputField.h"
#include "Engine/UI/UnityEvent.h"
#include "Foundation/Diagnostics.h"
#include "Foundation/External/SdkManager/QuorvelSdkManager.h"
#include "Manager/Resource/ResourceRequest.h"
#include "Runtime/Delegate.h"
#include "Runtime/Exception.h"
#include "Tween/TweenAgent.h"

#include <memory>

namespace Core {

// Holds -1 until Bind passes it to ObjectClass.
int32_t O_Delegate::ID = -1;

namespace {

using Runtime::DelegatePtr;
using Function = std::shared_ptr<LuaFunction>;

// nil reads as no function; a callback around it would fail only when the host calls it.
const Function& Checked(const Function& function) {
    if (!function)
        Runtime::ThrowNullReference();
    return function;
}

// A nil callback has no type to wrap a script function in.
const DelegatePtr& Operand(const DelegatePtr& callback) {
    if (!callback)
        Orrin::Diagnostics::RaiseException("A script function cannot be added to or removed from nil.");
    return callback;
}

// The wrapper is created with the callback's own type, so both sides of Combine are of one type.
// Operand runs in the first statement, so with both operands nil the script gets the message about
// the nil callback, not the null reference from Checked.
DelegatePtr AddFunction(const DelegatePtr& callback, const Function& function) {
    const Runtime::Type& type = Operand(callback)->GetType();
    return Runtime::Delegate::Combine(callback, DelegateFactory::Create(type, Checked(function)));
}

// Takes out the last invocation identical to the first one that wraps the function; no such
// invocation leaves the callback as it is.
DelegatePtr RemoveFunction(const DelegatePtr& callback, const Function& function) {
    for (const auto& invocation : Operand(callback)->GetInvocationList()) {
        // The cast gives null for a target that is not a LuaFunction, such as a host object's, and
        // such invocations are passed over.
        auto target = std::dynamic_pointer_cast<LuaFunction>(invocation.target);
        // A nil function matches nothing here, so subtracting it changes nothing, while adding it
        // raises. For invocations f, g, f with identical f entries, the loop stops at the first f,
        // builds a callback holding just that one, and Remove takes out the last match, leaving f,
        // g.
        if (target && function && target->Equals(function.get()))
            return Runtime::Delegate::Remove(callback, callback->WithInvocations({invocation}));
    }
    return callback;
}

} // namespace

// "+" and "-" have two forms each: with a script function they go through AddFunction and
// RemoveFunction, and with another callback straight to Combine and Remove, with no wrapper
// created.
void O_Delegate::Bind() {
    using namespace Binder;
    ObjectClass<Runtime::Delegate>(NAME, O_Object::NAME, ID)
        .StaticFunction(
            "OrrinAction",
            [](const Function& f) { return DelegateFactory::OrrinAction<Engine::UnityAction>(Checked(f)); })
        .StaticFunction("InputField_OnValidateInput",
                        [](const Function& f) {
                            // Checked runs before the creator, so a nil function raises in the
                            // script's own call, where the mistake is.
                            return DelegateFactory::InputField_OnValidateInput<
                                Engine::InputField::OnValidateInput>(Checked(f));
                        })
        .StaticFunction("Camera_CameraCallback",
                        [](const Function& f) {
                            return DelegateFactory::Camera_CameraCallback<Engine::CameraCallback>(Checked(f));
                        })
        .StaticFunction("OnTweenCompletedFunc",
                        [](const Function& f) {
                            return DelegateFactory::OnTweenCompletedFunc<Orrin::TweenAgent::OnCompletedFunc>(
                                Checked(f));
                        })
        .StaticFunction("OnResourceRequestLoadedCallback",
                        [](const Function& f) {
                            return DelegateFactory::OnResourceRequestLoadedCallback<
                                Orrin::ResourceRequest::OnResourceLoadedCallback>(Checked(f));
                        })
        .StaticFunction(
            "OnSdkLoginCallback",
            [](const Function& f) {
                return DelegateFactory::OnSdkLoginCallback<Orrin::QuorvelSdkManager::OnLoginCallback>(
                    Checked(f));
            })
        .StaticFunction(
            "OnTriggerEnterCallback",
            [](const Function& f) {
                return DelegateFactory::OnTriggerEnterCallback<Orrin::CollisionTrigger::OnEnterCallback>(
                    Checked(f));
            })
        .StaticFunction(
            "OnTriggerStayCallback",
            [](const Function& f) {
                return DelegateFactory::OnTriggerStayCallback<Orrin::CollisionTrigger::OnStayCallback>(
                    Checked(f));
            })
        .StaticFunction(
            "OnTriggerExitCallback",
            [](const Function& f) {
                return DelegateFactory::OnTriggerExitCallback<Orrin::CollisionTrigger::OnExitCallback>(
                    Checked(f));
            })
        .StaticFunction("OnUSliderEventListener",
                        [](const Function& f) {
                            return DelegateFactory::OnUSliderEventListener<Orrin::USliderEvent::Listener>(
                                Checked(f));
                        })
        .CountedRelease()
        .Operator(L_USERDEF_ADD, Fn<&AddFunction>{},
                  [](const DelegatePtr& a, const DelegatePtr& b) { return Runtime::Delegate::Combine(a, b); })
        .Operator(L_USERDEF_SUB, Fn<&RemoveFunction>{},
                  [](const DelegatePtr& a, const DelegatePtr& b) { return Runtime::Delegate::Remove(a, b); })
        .End();
}

} // namespace Core
