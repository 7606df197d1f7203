#include "Corlib/Lua/Vovu/Bindings/Classes/O_SdkManager.h"

#include "Corlib/Lua/Vovu/Binder.h"
#include "Corlib/Lua/Vovu/Core/O_Object.h"

#include "Foundation/External/SdkManager/SdkManager.h"

namespace Core {

int32_t O_SdkManager::ID = -1;

void O_SdkManager::Bind() {
    using namespace Binder;
    using Orrin::SdkManager;

    // "Instance" is pushed under the class of the bridge it holds; while the routine names no bridge it
    // reads nil, and each later read chooses again.
    ObjectClass<SdkManager>(NAME, O_Object::NAME, ID)
        .StaticProperty("Instance", [] { return SdkManager::SharedInstance(); })
        .Method("Init", [](SdkManager& self) { self.Init(); })
        .End();
}

} // namespace Core
