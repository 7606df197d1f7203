/*
 * Brings up the services, runs the entry script and forwards the host's callbacks to the functions
 * it hands back. Init must come first, and isInit_ gates the callbacks and Shutdown. Only the
 * awake function is required; the others are tested before each call.
 */
#include "Game.h"

#include "Config/AppConfig.h"
#include "Corlib/Lua/Lua.h"
#include "Corlib/Lua/Object/LuaFunction.h"
#include "Foundation/Diagnostics.h"
#include "Foundation/External/SdkManager/SdkManager.h"
#include "Foundation/External/TouchGesture/TouchGesture.h"
#include "Manager/EventSystem.h"
#include "Manager/Resource/ResourceManager.h"
#include "Tween/Tween.h"

#include "Engine/Loop/Time.h"

namespace Orrin {

void Game::Init() {
    Diagnostics::Assert(!isInit_);
    auto* sdk = SdkManager::Instance();
    if (!sdk)
        Diagnostics::RaiseException("No SDK bridge for the routine. routine={0}",
                                    AppConfig::Routine().value_or(""));
    sdk->Init();
    EventSystem::Init();
    ResourceManager::Init();
    Tween::Init();
    TouchGesture::Init();
    // The services are initialised before the script runs, so its top-level code can already use
    // them. The handles passed here receive its functions.
    Core::Lua::Execute("/script/main.lua", onAwakeFunc_, onDestroyFunc_, onUpdateFunc_, onLateUpdateFunc_,
                       onFixedUpdateFunc_, onApplicationPauseFunc_, onEventFunc_);
    // Registered before awake runs, so the listener is in place during it.
    EventSystem::SetListener(onEventFunc_);
    if (!onAwakeFunc_)
        Diagnostics::RaiseException("The entry script returned no awake function. path={0}",
                                    "/script/main.lua");
    onAwakeFunc_->Execute();
    // Set last: during awake, or after an exception from it, the other operations return at once.
    isInit_ = true;
}

void Game::Update() {
    if (!isInit_)
        return;
    // Gestures, resources and tweens advance first, so the script's update sees their state for
    // this frame.
    TouchGesture::Update();
    ResourceManager::Update();
    Tween::Update(Engine::Time::get_deltaTime());
    if (onUpdateFunc_)
        onUpdateFunc_->Execute();
}

void Game::LateUpdate() {
    if (isInit_ && onLateUpdateFunc_)
        onLateUpdateFunc_->Execute();
}

void Game::FixedUpdate() {
    if (isInit_ && onFixedUpdateFunc_)
        onFixedUpdateFunc_->Execute();
}

void Game::OnApplicationPause(bool paused) {
    if (isInit_ && onApplicationPauseFunc_)
        onApplicationPauseFunc_->ExecuteV({Runtime::Value(paused)});
}

void Game::Shutdown() {
    if (!isInit_)
        return;
    // The script's destroy function runs while its handles and the services are still alive.
    if (onDestroyFunc_)
        onDestroyFunc_->Execute();
    for (const auto* handle : {&onAwakeFunc_, &onDestroyFunc_, &onUpdateFunc_, &onLateUpdateFunc_,
                               &onFixedUpdateFunc_, &onApplicationPauseFunc_, &onEventFunc_})
        if (*handle)
            (*handle)->Dispose();
    // The services go down in the reverse order of their Init calls.
    TouchGesture::Shutdown();
    Tween::Shutdown();
    ResourceManager::Shutdown();
    EventSystem::Shutdown();
    // The disposed handles stay non-null, so this flag is what keeps later callbacks from
    // executing them.
    isInit_ = false;
}

} // namespace Orrin
