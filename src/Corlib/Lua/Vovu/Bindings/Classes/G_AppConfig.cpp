#include "Corlib/Lua/Vovu/Bindings/Classes/G_AppConfig.h"

#include "Corlib/Lua/Vovu/Binder.h"

#include "Config/AppConfig.h"

#include <string>

namespace Core {

void G_AppConfig::Bind() {
    using namespace Binder;
    using Orrin::AppConfig;

    // Paths are the device's own, not mount paths: they go to the configuration unchanged.
    StaticModule(NAME)
        .Property("Version", Fn<&AppConfig::Version>{})
        .Property("ReleaseVersion", Fn<&AppConfig::ReleaseVersion>{})
        .Property("Routine", Fn<&AppConfig::Routine>{})
        .Property("ServerConfigUrl", Fn<&AppConfig::ServerConfigUrl>{})
        .Function("Load", [](const std::string& path) { AppConfig::Load(path); })
        .Function("Save", [](const std::string& path) { AppConfig::Save(path); })
        .End();
}

} // namespace Core
