/*
 * Registers the operating system families with the binder as an enum module, with Other for a
 * system outside the three named ones.
 */
#include "Corlib/Lua/Vovu/Bindings/Enums/Core/E_OperatingSystemFamily.h"

#include "Corlib/Lua/Vovu/Binder.h"

#include "Engine/Services/SystemInfo.h"

namespace Core {

void E_OperatingSystemFamily::Bind() {
    using Engine::OperatingSystemFamily;
    Binder::EnumModule(NAME)
        .Value("Other", OperatingSystemFamily::Other)
        .Value("MacOSX", OperatingSystemFamily::MacOSX)
        .Value("Windows", OperatingSystemFamily::Windows)
        .Value("Linux", OperatingSystemFamily::Linux)
        .End();
}

} // namespace Core
