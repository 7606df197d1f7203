#include "Corlib/Lua/Vovu/Bindings/Classes/G_AssetConfig.h"

#include "Corlib/Lua/Vovu/Binder.h"

#include "Config/AssetConfig.h"

#include <string>

namespace Core {

void G_AssetConfig::Bind() {
    using namespace Binder;
    using Orrin::AssetConfig;

    // The tables go out as the live "Dictionary" objects the resource manager resolves through, so a
    // script's change reaches it. The bundle records have no class: reading one raises the unknown type.
    StaticModule(NAME)
        .Property("Bundles", Fn<&AssetConfig::Bundles>{})
        .Property("Assets", Fn<&AssetConfig::Assets>{})
        .Function("Load", [](const std::string& path) { AssetConfig::Load(path); })
        .Function("Save", [](const std::string& path) { AssetConfig::Save(path); })
        .End();
}

} // namespace Core
