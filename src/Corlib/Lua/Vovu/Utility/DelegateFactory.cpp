#include "Corlib/Lua/Vovu/Utility/DelegateFactory.h"

#include "Behaviour/CollisionTrigger.h"
#include "Component/UI/USliderEvent.h"
#include "Engine/Camera.h"
#include "Engine/InputField.h"
#include "Engine/UnityEvent.h"
#include "Foundation/Diagnostics.h"
#include "Foundation/External/SdkManager/QuorvelSdkManager.h"
#include "Manager/Resource/ResourceRequest.h"
#include "Tween/TweenAgent.h"

namespace Core {

std::unordered_map<const Runtime::Type*, DelegateFactory::DelegateFunctor> DelegateFactory::factories_;

// The table, in order: OrrinAction, InputField_OnValidateInput, Camera_CameraCallback,
// OnTweenCompletedFunc, OnResourceRequestLoadedCallback, OnSdkLoginCallback, OnTriggerEnterCallback,
// OnTriggerStayCallback, OnTriggerExitCallback, OnUSliderEventListener. Each callback type joins with
// the code that declares it, as Add<ItsType, &LuaFunction::ItsAdapter>().
void DelegateFactory::Init() {
    factories_.clear();
    Add<Engine::UnityAction, &LuaFunction::OrrinAction>();
    Add<Engine::InputField::OnValidateInput, &LuaFunction::InputField_OnValidateInput>();
    Add<Engine::CameraCallback, &LuaFunction::Camera_CameraCallback>();
    Add<Orrin::TweenAgent::OnCompletedFunc, &LuaFunction::OnTweenCompletedFunc>();
    Add<Orrin::ResourceRequest::OnResourceLoadedCallback, &LuaFunction::OnResourceRequestLoadedCallback>();
    Add<Orrin::QuorvelSdkManager::OnLoginCallback, &LuaFunction::OnSdkLoginCallback>();
    Add<Orrin::CollisionTrigger::OnEnterCallback, &LuaFunction::OnTriggerEnterCallback>();
    Add<Orrin::CollisionTrigger::OnStayCallback, &LuaFunction::OnTriggerStayCallback>();
    Add<Orrin::CollisionTrigger::OnExitCallback, &LuaFunction::OnTriggerExitCallback>();
    Add<Orrin::USliderEvent::Listener, &LuaFunction::OnUSliderEventListener>();
}

void DelegateFactory::Shutdown() {
    factories_.clear();
}

void DelegateFactory::Add(const Runtime::Type& t, DelegateFunctor creator) {
    factories_[&t] = std::move(creator);
}

Runtime::DelegatePtr DelegateFactory::Create(const Runtime::Type& t,
                                             const std::shared_ptr<LuaFunction>& func) {
    auto it = factories_.find(&t);
    if (it == factories_.end())
        Orrin::Diagnostics::RaiseException("Cannot find factory creator, T={0}", t.Name());
    return it->second(func);
}

} // namespace Core
