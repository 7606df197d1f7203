/*
 * Opens archive files as bundles and hands out the assets inside them, with one AssetStore per
 * bundle doing the reading and caching. A process-wide list of weak pointers records the loaded
 * bundles without keeping them in memory. LoadFromFile adds to that list, and the static queries
 * read it through a helper that filters out bundles that have gone or been destroyed. Unloading
 * marks a bundle destroyed; the loading methods go through CheckAlive before they touch the store.
 */
#include "Engine/Assets/AssetBundle.h"
#include "Assets/AssetStore.h"
#include "Engine/Assets/AssetBundleRequest.h"
#include "Engine/Core/Debug.h"
#include "Runtime/Exception.h"

#include <algorithm>

ORRIN_DEFINE_OBJECT_TYPE(Engine::AssetBundle, "AssetBundle", Engine::Object)

namespace Engine {

namespace {

std::vector<std::weak_ptr<AssetBundle>>& Loaded() {
    static std::vector<std::weak_ptr<AssetBundle>> loaded;
    return loaded;
}

// Returns strong pointers, so a caller can unload bundles while looping without one being freed
// midway. A destroyed bundle that someone still references stays in the list and is only left out
// of the result.
std::vector<std::shared_ptr<AssetBundle>> Alive() {
    std::vector<std::shared_ptr<AssetBundle>> alive;
    auto& loaded = Loaded();
    std::erase_if(loaded, [](const auto& w) { return w.expired(); });
    for (auto& w : loaded) {
        auto b = w.lock();
        if (b && !b->IsDestroyed())
            alive.push_back(std::move(b));
    }
    return alive;
}

} // namespace

std::shared_ptr<AssetBundle> AssetBundle::LoadFromFile(const std::string& path) {
    std::unique_ptr<AssetStore> store;
    try {
        store = AssetStore::OpenArchive(path);
    } catch (const std::exception& e) {
        Debug::LogError(std::string("Unable to open archive file: ") + path + ": " + e.what());
        return nullptr;
    }
    // Duplicates are judged by the store's name, not the path: two archives whose manifests both
    // say "ui" clash wherever they lie. An unloaded bundle no longer blocks its name.
    for (const auto& other : Alive()) {
        if (other->get_name() == store->Name()) {
            Debug::LogError("The AssetBundle '" + path +
                            "' can't be loaded because another AssetBundle with the "
                            "same files is already loaded.");
            return nullptr;
        }
    }
    auto bundle = std::make_shared<AssetBundle>(std::move(store));
    Loaded().push_back(bundle);
    return bundle;
}

std::vector<std::shared_ptr<AssetBundle>> AssetBundle::GetAllLoadedAssetBundles() {
    return Alive();
}

void AssetBundle::UnloadAllAssetBundles(bool unloadAllObjects) {
    for (auto& b : Alive())
        b->Unload(unloadAllObjects);
}

AssetBundle::AssetBundle(std::unique_ptr<AssetStore> store)
    : Object(store->Name()), store_(std::move(store)) {}

AssetBundle::~AssetBundle() = default;

bool AssetBundle::Contains(std::string_view name) const {
    CheckAlive();
    return store_->Contains(name);
}

std::vector<std::string> AssetBundle::GetAllAssetNames() const {
    CheckAlive();
    return store_->Names();
}

std::shared_ptr<Object> AssetBundle::LoadAsset(std::string_view name, const Runtime::Type& type) const {
    CheckAlive();
    return store_->Load(name, type);
}

std::shared_ptr<Object> AssetBundle::LoadAsset(std::string_view name) const {
    return LoadAsset(name, Object::StaticType());
}

std::shared_ptr<AssetBundleRequest> AssetBundle::LoadAssetAsync(std::string_view name,
                                                                const Runtime::Type& type) const {
    CheckAlive();
    auto request = std::make_shared<AssetBundleRequest>();
    auto self = std::static_pointer_cast<const AssetBundle>(shared_from_this());
    std::weak_ptr<const AssetBundle> weak = self;
    std::weak_ptr<AssetBundleRequest> weakRequest = request;
    const Runtime::Type* wanted = &type;
    // The name is copied because the caller's view may be gone by the due frame, and the type is
    // kept as a raw pointer, so it must outlive the wait. The weak bundle pointer lets a bundle go
    // while the request waits; the request then completes without SetAsset being called.
    AsyncOperation::Schedule(request, [weak, weakRequest, wanted, key = std::string(name)] {
        auto bundle = weak.lock();
        auto r = weakRequest.lock();
        if (r && bundle && !bundle->IsDestroyed())
            r->SetAsset(bundle->store_->Load(key, *wanted));
    });
    return request;
}

std::shared_ptr<AssetBundleRequest> AssetBundle::LoadAssetAsync(std::string_view name) const {
    return LoadAssetAsync(name, Object::StaticType());
}

void AssetBundle::Unload(bool unloadAllLoadedObjects) {
    if (IsDestroyed())
        return;
    // Without the flag, assets handed out earlier are left alone, and the store keeps its cache
    // until the bundle object itself is freed.
    if (unloadAllLoadedObjects)
        store_->DestroyAll();
    MarkDestroyed();
}

void AssetBundle::UnloadUnusedAssets() {
    if (!IsDestroyed())
        store_->UnloadUnused();
}

} // namespace Engine
