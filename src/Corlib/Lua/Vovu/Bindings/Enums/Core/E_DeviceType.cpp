/*
 * Registers the kinds of device with the binder as an enum module, with Unknown as a value scripts
 * may meet.
 */
#include "Corlib/Lua/Vovu/Bindings/Enums/Core/E_DeviceType.h"

#include "Corlib/Lua/Vovu/Binder.h"

#include "Engine/Services/SystemInfo.h"

namespace Core {

void E_DeviceType::Bind() {
    using Engine::DeviceType;
    Binder::EnumModule(NAME)
        .Value("Unknown", DeviceType::Unknown)
        .Value("Handheld", DeviceType::Handheld)
        .Value("Console", DeviceType::Console)
        .Value("Desktop", DeviceType::Desktop)
        .End();
}

} // namespace Core
