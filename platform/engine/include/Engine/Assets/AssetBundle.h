#pragma once

#include "Engine/Scene/Object.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class AssetBundleRequest;
class AssetStore;

// A headless asset bundle: a zip archive holding "bundle.json" ({"name": ..., "assets": {address: entry}})
// and the asset files. Assets load on first request and stay cached while something uses them.
class AssetBundle : public Object {
    ORRIN_OBJECT_TYPE(AssetBundle)

public:
    // The bundle, or null with an error logged when the file is missing, not a bundle, or a bundle of the
    // same name is loaded already.
    static std::shared_ptr<AssetBundle> LoadFromFile(const std::string& path);
    static std::vector<std::shared_ptr<AssetBundle>> GetAllLoadedAssetBundles();
    static void UnloadAllAssetBundles(bool unloadAllObjects);

    explicit AssetBundle(std::unique_ptr<AssetStore> store);
    ~AssetBundle() override;

    bool Contains(std::string_view name) const;
    std::vector<std::string> GetAllAssetNames() const;
    // The asset by address (exactly, else ignoring case), if it is of `type` or derives from it; null
    // otherwise. A failing asset is logged and gives null.
    std::shared_ptr<Object> LoadAsset(std::string_view name, const Runtime::Type& type) const;
    std::shared_ptr<Object> LoadAsset(std::string_view name) const;
    template <class T> std::shared_ptr<T> LoadAsset(std::string_view name) const {
        return std::dynamic_pointer_cast<T>(LoadAsset(name, Runtime::TypeOf<T>()));
    }
    // Loads in a later frame; the request's asset is what LoadAsset would have given.
    std::shared_ptr<AssetBundleRequest> LoadAssetAsync(std::string_view name,
                                                       const Runtime::Type& type) const;
    std::shared_ptr<AssetBundleRequest> LoadAssetAsync(std::string_view name) const;
    // Closes the bundle; with `unloadAllLoadedObjects`, the assets loaded from it are destroyed too.
    void Unload(bool unloadAllLoadedObjects);
    // Drops cached assets nothing else holds.
    void UnloadUnusedAssets();

private:
    std::unique_ptr<AssetStore> store_;
};

} // namespace Engine
