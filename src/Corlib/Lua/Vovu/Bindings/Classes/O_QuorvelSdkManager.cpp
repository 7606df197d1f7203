/*
 * Binds the publisher's SDK manager under the same SdkManager base as the fallback one, so what
 * that base binds is common to both. Members beyond Init, such as Login and the account queries,
 * exist on this class and not in the fallback's own binding.
 */
#include "Corlib/Lua/Vovu/Bindings/Classes/O_QuorvelSdkManager.h"

#include "Corlib/Lua/Vovu/Binder.h"
#include "Corlib/Lua/Vovu/Bindings/Classes/O_SdkManager.h"

#include "Foundation/External/SdkManager/QuorvelSdkManager.h"

#include <memory>
#include <string>
#include <utility>

namespace Core {

int32_t O_QuorvelSdkManager::ID = -1;

void O_QuorvelSdkManager::Bind() {
    using namespace Binder;
    using Orrin::QuorvelSdkManager;
    using Manager = QuorvelSdkManager;

    // Login returns nothing to the script; its outcome comes through the callback, which is moved
    // into the manager. The two queries with a string argument return the manager's answer
    // directly.
    ObjectClass<Manager>(NAME, O_SdkManager::NAME, ID)
        .Factory([] { return std::make_shared<Manager>(); })
        .Method("Init", [](Manager& self) { self.Init(); })
        .Method("Login", [](Manager& self,
                            Manager::OnLoginCallback::Ptr callback) { self.Login(std::move(callback)); })
        .Method("GetAccount", Fn<&Manager::GetAccount>{})
        .Method("GetToken", Fn<&Manager::GetToken>{})
        .Method("GetGameId", Fn<&Manager::GetGameId>{})
        .Method("GetChannelNo", Fn<&Manager::GetChannelNo>{})
        .Method("GetDeviceInfo",
                [](const Manager& self, std::string encode) { return self.GetDeviceInfo(encode); })
        .Method("GetPropertiesValue",
                [](const Manager& self, std::string param) { return self.GetPropertiesValue(param); })
        .Method("AccountCenter", Fn<&Manager::AccountCenter>{})
        .End();
}

} // namespace Core
