#include "Manager/EventSystem.h"

#include "Corlib/Lua/Object/LuaFunction.h"

namespace Orrin {

std::shared_ptr<Core::LuaFunction> EventSystem::callback_;

void EventSystem::SetListener(std::shared_ptr<Core::LuaFunction> callback) {
    if (callback_)
        callback_->Dispose();
    callback_ = std::move(callback);
}

void EventSystem::Send(std::span<const Runtime::Value> paras) {
    // A listener may replace itself from inside the call; keep the one being called alive through it.
    if (auto callback = callback_)
        callback->ExecuteV(paras);
}

void EventSystem::Shutdown() {
    if (callback_)
        callback_->Dispose();
    callback_.reset();
}

} // namespace Orrin
