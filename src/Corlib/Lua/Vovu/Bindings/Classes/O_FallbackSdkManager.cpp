/*
 * Binds the fallback SDK manager beneath the common SdkManager class, adding a factory and Init.
 * Init runs through a lambda that takes no further arguments and hands nothing back to the script.
 */
#include "Corlib/Lua/Vovu/Bindings/Classes/O_FallbackSdkManager.h"

#include "Corlib/Lua/Vovu/Binder.h"
#include "Corlib/Lua/Vovu/Bindings/Classes/O_SdkManager.h"

#include "Foundation/External/SdkManager/FallbackSdkManager.h"

#include <memory>

namespace Core {

int32_t O_FallbackSdkManager::ID = -1;

void O_FallbackSdkManager::Bind() {
    using namespace Binder;
    using Orrin::FallbackSdkManager;

    ObjectClass<FallbackSdkManager>(NAME, O_SdkManager::NAME, ID)
        .Factory([] { return std::make_shared<FallbackSdkManager>(); })
        .Method("Init", [](FallbackSdkManager& self) { self.Init(); })
        .End();
}

} // namespace Core
