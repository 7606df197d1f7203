/*
 * Registers the battery states with the binder as an enum module. Unknown is a value in its own
 * right, so scripts should handle it beside the real states.
 */
#include "Corlib/Lua/Vovu/Bindings/Enums/Core/E_BatteryStatus.h"

#include "Corlib/Lua/Vovu/Binder.h"

#include "Engine/Services/SystemInfo.h"

namespace Core {

void E_BatteryStatus::Bind() {
    using Engine::BatteryStatus;
    Binder::EnumModule(NAME)
        .Value("Unknown", BatteryStatus::Unknown)
        .Value("Charging", BatteryStatus::Charging)
        .Value("Discharging", BatteryStatus::Discharging)
        .Value("NotCharging", BatteryStatus::NotCharging)
        .Value("Full", BatteryStatus::Full)
        .End();
}

} // namespace Core
