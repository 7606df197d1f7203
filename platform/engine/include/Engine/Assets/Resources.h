#pragma once

#include "Engine/Assets/AssetBundleRequest.h"
#include "Engine/Assets/AsyncOperation.h"
#include "Engine/Scene/Object.h"

#include <memory>
#include <string>
#include <string_view>

namespace Engine {

// The built-in resources: a directory of the application laid out as an unpacked bundle (a "bundle.json"
// manifest and the files it names), by default "<dataPath>/Resources". Main thread only.
class Resources {
public:
    static void SetDirectory(std::string directory);
    static std::string GetDirectory();

    // The asset, or null when there is none of that name and type.
    static std::shared_ptr<Object> Load(std::string_view path, const Runtime::Type& type);
    static std::shared_ptr<Object> Load(std::string_view path);
    template <class T> static std::shared_ptr<T> Load(std::string_view path) {
        return std::dynamic_pointer_cast<T>(Load(path, Runtime::TypeOf<T>()));
    }
    // Adds a built-in resource made in code (a template read with TemplateFormat::Read, a text); it is
    // found before the directory's. A scene object is refused: only assets live here.
    static void Register(std::string path, std::shared_ptr<Object> asset);
    static std::shared_ptr<AssetBundleRequest> LoadAsync(std::string_view path, const Runtime::Type& type);
    // Drops every cached asset, of the resources and of the loaded bundles, that nothing else holds; done
    // in a later frame.
    static std::shared_ptr<AsyncOperation> UnloadUnusedAssets();
    // Drops one loaded asset (not a template) from the cache; loading it again reads it afresh.
    static void UnloadAsset(const std::shared_ptr<Object>& asset);
    // Forgets the directory's manifest and cache.
    static void Reset();
};

} // namespace Engine
