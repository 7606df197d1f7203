/*
 * Turns asset names into requests served from asset bundles that were opened in advance. Init
 * clears the static state and opens every bundle in the configuration. From then on the Load and
 * LoadAsync overloads meet in LoadImpl, which returns the live cached request for an address or
 * finds the address's bundle and loads from it. The configuration tables must be filled before
 * Init, and Init must run before the first load, because a load only looks bundles up and does not
 * open them. Update has to be called regularly to sweep out entries whose requests are gone, and a
 * request disposed before it loaded removes itself through Forget.
 */
#include "Manager/Resource/ResourceManager.h"

#include "Config/AssetConfig.h"
#include "Corlib/FileSystem/FileSystem.h"
#include "Engine/Assets/Resources.h"
#include "Engine/Core/Application.h"
#include "Engine/Loop/Time.h"
#include "Foundation/Diagnostics.h"
#include "Foundation/Global.h"
#include "Runtime/Dictionary.h"
#include "Runtime/Format.h"

#include <string_view>
#include <utility>
#include <vector>

namespace Orrin {

namespace {

// The returned reference does not own the table, so callers use it within the same expression that
// fetched the pointer.
const Runtime::Dictionary& Table(const Runtime::DictionaryPtr& table) {
    return Runtime::CheckNotNull(table);
}

} // namespace

// A host started again in the same process begins from nothing, so its bundles load afresh.
void ResourceManager::Init() {
    // The reset has to come first: PreloadAssetBundles raises an argument failure on a bundle name
    // that is already in bundles_, so a second Init over the old map would fail.
    Reset();
    PreloadAssetBundles();
}

void ResourceManager::Reset() {
    cleanupAsyncOp_.reset();
    scanningTime_ = 0.0f;
    reqs_.clear();
    bundles_.clear();
}

void ResourceManager::Update() {
    const float now = Engine::Time::get_realtimeSinceStartup();
    // With a last scan at 18 s, a call at 25 s returns here and one at 28 s scans. The time is
    // recorded even when the cache turns out to be empty.
    if (now - scanningTime_ < SCANNING_INTERVAL)
        return;
    scanningTime_ = now;
    if (reqs_.empty())
        return;
    // Erasing an entry while the range-for stands on it would invalidate the iterator, so the
    // expired addresses are copied out first and erased in a second pass.
    std::vector<std::string> gone;
    for (const auto& [address, request] : reqs_) {
        if (request.expired())
            gone.push_back(address);
    }
    for (const auto& address : gone)
        reqs_.erase(address);
}

std::shared_ptr<ResourceRequest> ResourceManager::Load(const std::string& name,
                                                       const Runtime::Type* assetType) {
    return LoadImpl(name, nullptr, assetType, false);
}

std::shared_ptr<ResourceRequest> ResourceManager::Load(const std::string& name,
                                                       OnResourceLoadedCallback::Ptr callback,
                                                       const Runtime::Type* assetType) {
    return LoadImpl(name, std::move(callback), assetType, false);
}

std::shared_ptr<ResourceRequest> ResourceManager::LoadAsync(const std::string& name,
                                                            const Runtime::Type* assetType) {
    return LoadImpl(name, nullptr, assetType, true);
}

std::shared_ptr<ResourceRequest> ResourceManager::LoadAsync(const std::string& name,
                                                            OnResourceLoadedCallback::Ptr callback,
                                                            const Runtime::Type* assetType) {
    return LoadImpl(name, std::move(callback), assetType, true);
}

// The common end of every load. The callback may be null, which AddOnLoaded ignores. When the
// request is already loaded the callback runs inside this call, before the caller has received the
// request.
std::shared_ptr<ResourceRequest> ResourceManager::LoadImpl(const std::string& name,
                                                           OnResourceLoadedCallback::Ptr callback,
                                                           const Runtime::Type* assetType, bool isAsync) {
    // The full address is the cache key, so "UI/Main.prefab" is stored as
    // "Assets/Resource/UI/Main.prefab".
    const std::string address = Runtime::Format(ADDRESS_FORMAT, name);
    if (auto it = reqs_.find(address); it != reqs_.end()) {
        if (auto cached = it->second.lock(); cached && cached->IsAlive()) {
            cached->AddOnLoaded(std::move(callback));
            return cached;
        }
        // The entry is stale: its request has been released, or the engine destroyed the asset of
        // a request that has no operation. It is dropped and the address loaded anew.
        reqs_.erase(it);
    }
    const Runtime::Type& type = assetType ? *assetType : Runtime::TypeOf<Engine::Object>();
    if (Engine::Application::get_isEditor())
        Diagnostics::RaiseException("加载资源失败. LoadFromDatabase只能在编辑器模式下调用. name={0}",
                                    address);
    // A failed load raises from here, before anything is cached, so the next call for the address
    // tries again.
    auto request = LoadFromAssetBundle(address, type, isAsync);
    // Cached before the callback is added, so a callback that runs at once and loads the same
    // address gets this request and not a second one.
    reqs_[address] = request;
    request->AddOnLoaded(std::move(callback));
    return request;
}

std::shared_ptr<ResourceRequest> ResourceManager::LoadFromAssetBundle(const std::string& address,
                                                                      const Runtime::Type& assetType,
                                                                      bool isAsync) {
    auto bundle = ResolveBundle(address);
    if (!bundle)
        Diagnostics::RaiseException("资源所在的包不存在. asset={0}", address);
    // Only a missing operation is reported here for an asynchronous load. An operation that ends
    // without an asset shows up later, as a completed request that is not loaded.
    if (isAsync) {
        if (auto operation = bundle->LoadAssetAsync(address, assetType))
            return ResourceRequest::CreateLoading(address, std::move(operation));
    } else if (auto asset = bundle->LoadAsset(address, assetType)) {
        return std::make_shared<ResourceRequest>(address, std::move(asset));
    }
    Diagnostics::RaiseException("资源找不到. asset={0}, bundle={1}", address, bundle->get_name());
}

// Goes from the address to a bundle name, from that name to the bundle's configuration entry, and
// from the entry's Name to the opened bundle. Null means that the entry has no name or that no
// bundle was opened under it; the caller turns that into a failure.
std::shared_ptr<Engine::AssetBundle> ResourceManager::ResolveBundle(const std::string& address) {
    const auto bundleName = Table(AssetConfig::Assets()).Get(Runtime::Value(address));
    const auto entry =
        Table(AssetConfig::Bundles()).Get(bundleName).As<std::shared_ptr<AssetConfig::Bundle>>();
    const auto& key = Runtime::CheckNotNull(entry).Name;
    if (!key)
        return nullptr;
    auto it = bundles_.find(*key);
    return it == bundles_.end() ? nullptr : it->second;
}

void ResourceManager::PreloadAssetBundles() {
    Table(AssetConfig::Bundles()).ForEach([](const Runtime::Value&, const Runtime::Value& value) {
        const auto& entry = Runtime::CheckNotNull(value.As<std::shared_ptr<AssetConfig::Bundle>>());
        const std::string name = entry.Name.value_or("");
        const std::string path = ResolveBundleDiskPath(entry.Path.value_or(""));
        // Checked before the file is opened, so a duplicate name does not load a bundle that could
        // not be stored.
        if (bundles_.contains(name))
            throw Runtime::Exception(
                Runtime::Format("An item with the same key has already been added. Key: {0}", name),
                Runtime::ExceptionKind::Argument);
        bundles_.emplace(name, Engine::AssetBundle::LoadFromFile(path));
    });
}

std::string ResourceManager::ResolveBundleDiskPath(const std::string& mountPath) {
    const std::string_view data = Global::DataMountPath;
    // The prefix must end at a path boundary. If the data mount were "/data", then "/data" and
    // "/data/x" would match, but "/database/x" would not.
    const bool inPackage =
        mountPath.starts_with(data) && (mountPath.size() == data.size() || mountPath[data.size()] == '/');
    return inPackage ? Core::FileSystem::ResolveAndroidJarPath(mountPath)
                     : Core::FileSystem::ResolveDiskPath(mountPath);
}

void ResourceManager::UnloadUnusedAssets() {
    if (cleanupAsyncOp_)
        return;
    cleanupAsyncOp_ = Engine::Resources::UnloadUnusedAssets();
    // The operation keeps its handler, so a strong pointer in the handler would make the operation
    // own itself.
    std::weak_ptr<Engine::AsyncOperation> started = cleanupAsyncOp_;
    cleanupAsyncOp_->AddCompleted([started](Engine::AsyncOperation&) {
        // After a Reset a newer operation may be in place; the end of the older one must not clear
        // it.
        if (cleanupAsyncOp_ == started.lock())
            cleanupAsyncOp_.reset();
    });
}

std::shared_ptr<Engine::AssetBundle> ResourceManager::FindBundle(const std::string& name) {
    auto it = bundles_.find(name);
    return it == bundles_.end() ? nullptr : it->second;
}

// The address may by now belong to a newer request, which must stay cached. The entry therefore
// goes only when it is this request's own or has already expired.
void ResourceManager::Forget(const std::string& address, const ResourceRequest* request) {
    auto it = reqs_.find(address);
    if (it == reqs_.end())
        return;
    auto cached = it->second.lock();
    if (!cached || cached.get() == request)
        reqs_.erase(it);
}

} // namespace Orrin
