/*
 * Serves built-in assets by path, first from objects registered in code and then from an
 * AssetStore opened over the resources directory. All state sits in one static struct, and the
 * store is opened on first use. Asynchronous loads and the unloading of unused assets go through
 * AsyncOperation's queue and act on the state they find when they run.
 */
#include "Engine/Assets/Resources.h"
#include "Assets/AssetStore.h"
#include "Assets/ZipArchive.h"
#include "Engine/Assets/AssetBundle.h"
#include "Engine/Core/Application.h"
#include "Engine/Core/Debug.h"
#include "Engine/Scene/GameObject.h"
#include "Runtime/Exception.h"

#include <filesystem>
#include <map>
#include <optional>

namespace Engine {

namespace {

struct ResourcesState {
    std::optional<std::string> directory;
    std::map<std::string, std::shared_ptr<Object>, std::less<>> registered;
    std::unique_ptr<AssetStore> store;
    bool opened = false;
};

ResourcesState& S() {
    static ResourcesState state;
    return state;
}

AssetStore* Store() {
    auto& s = S();
    if (!s.opened) {
        // Set before the attempt, so a missing or broken container is tried and logged once, not
        // at every load. SetDirectory and Reset clear it and so allow another attempt.
        s.opened = true;
        std::string dir = Resources::GetDirectory();
        // The built-in resources of an application packaged as one archive are a folder inside it.
        auto [archive, inner] = std::filesystem::is_directory(dir) ? std::pair<std::string, std::string>()
                                                                   : ZipArchive::SplitArchivePath(dir);
        try {
            // For a real directory the pair is empty and the second branch decides. If neither
            // place has a bundle.json, the store stays null without a message, and loads find
            // registered objects only.
            if (!archive.empty() && ZipArchive(archive).Contains(inner + "/bundle.json"))
                s.store = AssetStore::OpenArchiveDirectory(archive, inner);
            else if (std::filesystem::exists(dir + "/bundle.json"))
                s.store = AssetStore::OpenDirectory(dir);
        } catch (const std::exception& e) {
            Debug::LogError("The built-in resources in " + dir + " cannot be read: " + e.what());
        }
    }
    return s.store.get();
}

} // namespace

void Resources::SetDirectory(std::string directory) {
    auto& s = S();
    // Dropping the store also drops its cache, while registered objects stay available under the
    // new directory.
    s.store.reset();
    s.opened = false;
    s.directory = std::move(directory);
}

std::string Resources::GetDirectory() {
    auto& s = S();
    return s.directory ? *s.directory : Application::get_dataPath() + "/Resources";
}

void Resources::Register(std::string path, std::shared_ptr<Object> asset) {
    Runtime::CheckNotNull(asset);
    // Adopt marks whatever it is given as persistent, so a scene object has to be refused before
    // that call.
    if (dynamic_cast<GameObject*>(asset.get()) && !asset->IsPersistent())
        throw Runtime::Exception("A scene object cannot be a built-in resource; read it as a template.",
                                 Runtime::ExceptionKind::Argument);
    AssetLoader::Adopt(*asset, path);
    S().registered[std::move(path)] = std::move(asset);
}

std::shared_ptr<Object> Resources::Load(std::string_view path, const Runtime::Type& type) {
    auto& registered = S().registered;
    // A registered path hides the store's asset of the same name. If the registered object is
    // destroyed or of another type the result is null, with no fallback to the store. Unlike the
    // store's lookup, this one is case-sensitive.
    if (auto it = registered.find(path); it != registered.end())
        return Object::IsAlive(it->second) && it->second->GetType().IsAssignableTo(type) ? it->second
                                                                                         : nullptr;
    AssetStore* store = Store();
    return store ? store->Load(path, type) : nullptr;
}

std::shared_ptr<Object> Resources::Load(std::string_view path) {
    return Load(path, Object::StaticType());
}

std::shared_ptr<AssetBundleRequest> Resources::LoadAsync(std::string_view path, const Runtime::Type& type) {
    auto request = std::make_shared<AssetBundleRequest>();
    std::weak_ptr<AssetBundleRequest> weak = request;
    const Runtime::Type* wanted = &type;
    AsyncOperation::Schedule(request, [weak, wanted, key = std::string(path)] {
        if (auto r = weak.lock())
            r->SetAsset(Load(key, *wanted));
    });
    return request;
}

std::shared_ptr<AsyncOperation> Resources::UnloadUnusedAssets() {
    auto operation = std::make_shared<AsyncOperation>();
    AsyncOperation::Schedule(operation, [] {
        // Reads the store directly instead of through Store(), so unloading does not open a
        // container that has not been used yet.
        if (AssetStore* store = S().store.get())
            store->UnloadUnused();
        for (auto& bundle : AssetBundle::GetAllLoadedAssetBundles())
            bundle->UnloadUnusedAssets();
    });
    return operation;
}

void Resources::UnloadAsset(const std::shared_ptr<Object>& asset) {
    if (dynamic_cast<const GameObject*>(asset.get()) || dynamic_cast<const Component*>(asset.get())) {
        Debug::LogError(
            "UnloadAsset may only be used on individual assets and can not be used on GameObject's / "
            "Components / AssetBundles or GameManagers");
        return;
    }
    // Only the built-in store's cache is affected; registered objects and the caches of bundles
    // keep their references.
    if (AssetStore* store = S().store.get())
        store->Forget(asset.get());
}

void Resources::Reset() {
    S() = ResourcesState();
}

} // namespace Engine
