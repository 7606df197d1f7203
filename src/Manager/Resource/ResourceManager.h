#pragma once

#include "Engine/Assets/AssetBundle.h"
#include "Engine/Assets/AsyncOperation.h"
#include "Manager/Resource/ResourceRequest.h"
#include "Runtime/Type.h"

#include <map>
#include <memory>
#include <string>
#include <unordered_map>

namespace Orrin {

// Loads assets by address from the asset bundles of "asset.json", every one of which is loaded at Init
// and kept for the process. One request per address is cached weakly: a second load of an address whose
// request is alive returns it, whatever type or mode it asks for.
class ResourceManager {
public:
    using OnResourceLoadedCallback = ResourceRequest::OnResourceLoadedCallback;

    ResourceManager() = delete;

    static constexpr float SCANNING_INTERVAL = 10.0f;
    static constexpr const char* ADDRESS_FORMAT = "Assets/Resource/{0}";

    // Loads every bundle of the configuration, after forgetting what an earlier Init left.
    static void Init();
    // The cache scan, at most once per SCANNING_INTERVAL of real time.
    static void Update();
    static void Shutdown() {}
    // Forgets the bundles, the cache and the scan time, so that a restarted host or a test starts afresh.
    static void Reset();

    // `assetType` null means the engine's base object type.
    static std::shared_ptr<ResourceRequest> Load(const std::string& name,
                                                 const Runtime::Type* assetType = nullptr);
    static std::shared_ptr<ResourceRequest> Load(const std::string& name,
                                                 OnResourceLoadedCallback::Ptr callback,
                                                 const Runtime::Type* assetType = nullptr);
    static std::shared_ptr<ResourceRequest> LoadAsync(const std::string& name,
                                                      const Runtime::Type* assetType = nullptr);
    static std::shared_ptr<ResourceRequest> LoadAsync(const std::string& name,
                                                      OnResourceLoadedCallback::Ptr callback,
                                                      const Runtime::Type* assetType = nullptr);
    template <class T> static std::shared_ptr<ResourceRequest> Load(const std::string& name) {
        return Load(name, &Runtime::TypeOf<T>());
    }
    template <class T>
    static std::shared_ptr<ResourceRequest> Load(const std::string& name,
                                                 OnResourceLoadedCallback::Ptr callback) {
        return Load(name, std::move(callback), &Runtime::TypeOf<T>());
    }
    template <class T> static std::shared_ptr<ResourceRequest> LoadAsync(const std::string& name) {
        return LoadAsync(name, &Runtime::TypeOf<T>());
    }
    template <class T>
    static std::shared_ptr<ResourceRequest> LoadAsync(const std::string& name,
                                                      OnResourceLoadedCallback::Ptr callback) {
        return LoadAsync(name, std::move(callback), &Runtime::TypeOf<T>());
    }

    // Starts one release of unreferenced assets; nothing while one is running.
    static void UnloadUnusedAssets();
    static bool IsUnloading() noexcept { return cleanupAsyncOp_ != nullptr; }

    // The cache entries, expired ones not yet scanned away included.
    static size_t CachedCount() noexcept { return reqs_.size(); }
    static std::shared_ptr<Engine::AssetBundle> FindBundle(const std::string& name);

private:
    friend class ResourceRequest;

    static std::shared_ptr<ResourceRequest> LoadImpl(const std::string& name,
                                                     OnResourceLoadedCallback::Ptr callback,
                                                     const Runtime::Type* assetType, bool isAsync);
    static std::shared_ptr<ResourceRequest> LoadFromAssetBundle(const std::string& address,
                                                                const Runtime::Type& assetType, bool isAsync);
    static std::shared_ptr<Engine::AssetBundle> ResolveBundle(const std::string& address);
    static void PreloadAssetBundles();
    static std::string ResolveBundleDiskPath(const std::string& mountPath);
    // Drops the cache entry of `address` when it is `request`'s.
    static void Forget(const std::string& address, const ResourceRequest* request);

    static inline std::shared_ptr<Engine::AsyncOperation> cleanupAsyncOp_;
    static inline float scanningTime_ = 0.0f;
    static inline std::unordered_map<std::string, std::weak_ptr<ResourceRequest>> reqs_;
    static inline std::map<std::string, std::shared_ptr<Engine::AssetBundle>> bundles_;
};

} // namespace Orrin
