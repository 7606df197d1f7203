/*
 * Lets scripts load assets by name and type, with or without a callback, and drop unused ones.
 * Both loading functions have a two-argument and a three-argument form, and each passes the
 * manager's result back to the script.
 */
#include "Corlib/Lua/Vovu/Bindings/Classes/G_ResourceManager.h"

#include "Corlib/Lua/Vovu/Binder.h"

#include "Manager/Resource/ResourceManager.h"
#include "Runtime/Type.h"

#include <string>
#include <utility>

namespace Core {

void G_ResourceManager::Bind() {
    using namespace Binder;
    using Orrin::ResourceManager;
    using Callback = ResourceManager::OnResourceLoadedCallback::Ptr;
    using Type = const Runtime::Type*;

    // The callback form with nil acts as the form without one: the manager attaches no callback.
    StaticModule(NAME)
        .Function("UnloadUnusedAssets", [] { ResourceManager::UnloadUnusedAssets(); })
        .Function(
            "Load",
            [](const std::string& name, Type assetType) { return ResourceManager::Load(name, assetType); },
            [](const std::string& name, Callback callback, Type assetType) {
                // The callback stands between name and type, so a script adding one must move the
                // type to third place.
                return ResourceManager::Load(name, std::move(callback), assetType);
            })
        .Function(
            "LoadAsync",
            [](const std::string& name, Type assetType) {
                // Same arguments as the short form of Load; only the manager function differs.
                return ResourceManager::LoadAsync(name, assetType);
            },
            [](const std::string& name, Callback callback, Type assetType) {
                // The callback is moved on, as this lambda has no further use for it.
                return ResourceManager::LoadAsync(name, std::move(callback), assetType);
            })
        .End();
}

} // namespace Core
