/*
 * Reads a bundle manifest from an archive, a folder inside an archive or a plain directory, and
 * loads its assets on demand. The Files interface hides where the bytes come from, and both
 * implementations check a path before reading it. A requested name is resolved to a manifest key,
 * and the entry goes to AssetKinds wrapped in a source that can read files and load sibling
 * assets, which leads back into LoadKey. A cache in each store lets repeated loads share one
 * object until it is destroyed or dropped.
 */
#include "Assets/AssetStore.h"
#include "Assets/ZipArchive.h"
#include "Engine/Assets/AssetKinds.h"
#include "Engine/Assets/AssetSource.h"
#include "Engine/Core/Debug.h"
#include "Runtime/Exception.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace Engine {

namespace {

// Limits how far assets may load one another. An asset enters the cache only when complete, so two
// that refer to each other would otherwise recurse without end. The requested asset has depth 0,
// so a chain of 17 loads passes and the 18th throws.
constexpr int MAX_DEPTH = 16;

class ArchiveFiles : public AssetStore::Files {
public:
    // `directory` is the folder inside the archive that the files are read from; empty for its root.
    explicit ArchiveFiles(const std::string& path, std::string directory = {})
        : archive_(path), prefix_(directory.empty() ? std::string() : directory + "/") {}
    std::string Read(std::string_view path) const override {
        // The check covers the caller's part before the prefix is added, so ".." cannot climb out
        // of the folder. With directory "Resources", "ui/a.txt" is read as "Resources/ui/a.txt".
        AssetStore::CheckRelativePath(path);
        return archive_.Read(prefix_ + std::string(path));
    }

private:
    ZipArchive archive_;
    std::string prefix_;
};

class DirectoryFiles : public AssetStore::Files {
public:
    explicit DirectoryFiles(std::string directory) : directory_(std::move(directory)) {}
    std::string Read(std::string_view path) const override {
        AssetStore::CheckRelativePath(path);
        std::string full = directory_ + "/" + std::string(path);
        std::ifstream in(full, std::ios::binary);
        if (!in)
            throw Runtime::Exception("Cannot read " + full, Runtime::ExceptionKind::FileNotFound);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

private:
    std::string directory_;
};

std::string Lower(std::string_view s) {
    std::string out(s);
    // The parameter is unsigned char because std::tolower is undefined for the negative values
    // that a plain char can hold.
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return std::tolower(c); });
    return out;
}

// "Assets/UI/PrepareWindow.prefab.json" is named "PrepareWindow", as the engine names assets.
std::string ShortName(std::string_view address) {
    size_t slash = address.rfind('/');
    std::string_view file = slash == std::string_view::npos ? address : address.substr(slash + 1);
    // Cutting at the first dot removes all extensions together. A name that begins with a dot,
    // such as ".hidden", is kept whole, since cutting would leave nothing.
    size_t dot = file.find('.');
    return std::string(dot == std::string_view::npos || dot == 0 ? file : file.substr(0, dot));
}

// Keeps references to the key, the entry and the files, so it must not outlive the store. LoadKey
// builds one on its stack for the length of a single load.
class StoreSource : public AssetSource {
public:
    StoreSource(const std::string& name, const nlohmann::json& entry, const AssetStore::Files& files,
                std::function<std::shared_ptr<Object>(std::string_view)> load)
        : name_(name), entry_(entry), files_(files), load_(std::move(load)) {}
    const std::string& AssetName() const override { return name_; }
    const nlohmann::json& Entry() const override { return entry_; }
    std::string ReadFile(std::string_view path) const override { return files_.Read(path); }
    std::shared_ptr<Object> LoadAsset(std::string_view name) const override { return load_(name); }

private:
    const std::string& name_;
    const nlohmann::json& entry_;
    const AssetStore::Files& files_;
    std::function<std::shared_ptr<Object>(std::string_view)> load_;
};

} // namespace

void AssetStore::CheckRelativePath(std::string_view path) {
    bool bad = path.empty() || path.front() == '/' || path.find('\\') != std::string_view::npos ||
               path.find(':') != std::string_view::npos;
    size_t start = 0;
    // The condition is <= so that a trailing slash yields one last empty segment: for "ui/" the
    // second round begins at 3, equal to the size, and the path is refused.
    while (!bad && start <= path.size()) {
        size_t slash = path.find('/', start);
        if (slash == std::string_view::npos)
            slash = path.size();
        std::string_view part = path.substr(start, slash - start);
        bad = part.empty() || part == "." || part == "..";
        start = slash + 1;
    }
    if (bad)
        throw Runtime::Exception("Refused asset file path '" + std::string(path) + "'",
                                 Runtime::ExceptionKind::Argument);
}

std::unique_ptr<AssetStore> AssetStore::OpenArchive(const std::string& path) {
    return std::make_unique<AssetStore>(std::make_unique<ArchiveFiles>(path), path);
}

std::unique_ptr<AssetStore> AssetStore::OpenArchiveDirectory(const std::string& path,
                                                             const std::string& directory) {
    return std::make_unique<AssetStore>(std::make_unique<ArchiveFiles>(path, directory),
                                        path + "/" + directory);
}

std::unique_ptr<AssetStore> AssetStore::OpenDirectory(const std::string& directory) {
    return std::make_unique<AssetStore>(std::make_unique<DirectoryFiles>(directory), directory);
}

// The shape of each entry is checked up front, so one entry without a "type" string makes the
// whole container fail to open, not just that asset.
AssetStore::AssetStore(std::unique_ptr<Files> files, const std::string& origin)
    : files_(std::move(files)), origin_(origin) {
    nlohmann::json manifest;
    try {
        manifest = nlohmann::json::parse(files_->Read("bundle.json"));
    } catch (const nlohmann::json::exception& e) {
        throw Runtime::Exception("Bad bundle.json in " + origin + ": " + e.what(),
                                 Runtime::ExceptionKind::Argument);
    }
    if (!manifest.is_object() || !manifest.contains("assets") || !manifest["assets"].is_object())
        throw Runtime::Exception("bundle.json in " + origin + " has no \"assets\" object",
                                 Runtime::ExceptionKind::Argument);
    // A manifest without a name takes the container's file name less its extension:
    // "data/menus.bundle" gives "menus".
    name_ = manifest.value("name", std::string());
    if (name_.empty())
        name_ = std::filesystem::path(origin).stem().string();
    for (auto& [key, entry] : manifest["assets"].items()) {
        if (!entry.is_object() || !entry.contains("type") || !entry["type"].is_string())
            throw Runtime::Exception("Asset '" + key + "' in " + origin + " has no \"type\"",
                                     Runtime::ExceptionKind::Argument);
        entries_.emplace(key, entry);
    }
}

// An exact match wins; otherwise a linear scan ignores case and returns the first hit in key
// order, so "UI/Menu" finds "ui/menu". The whole key must match, not the short name. The returned
// pointer refers into entries_, which is filled in the constructor and not changed afterwards.
const std::string* AssetStore::FindKey(std::string_view name) const {
    auto it = entries_.find(name);
    if (it != entries_.end())
        return &it->first;
    std::string lower = Lower(name);
    for (const auto& [key, entry] : entries_) {
        if (Lower(key) == lower)
            return &key;
    }
    return nullptr;
}

bool AssetStore::Contains(std::string_view name) const {
    return FindKey(name) != nullptr;
}

std::vector<std::string> AssetStore::Names() const {
    std::vector<std::string> names;
    for (const auto& [key, entry] : entries_)
        names.push_back(key);
    return names;
}

std::shared_ptr<Object> AssetStore::LoadKey(const std::string& key, int depth) {
    auto cached = cache_.find(key);
    // A cached object that has since been destroyed counts as absent and is loaded afresh.
    if (cached != cache_.end() && Object::IsAlive(cached->second))
        return cached->second;
    if (depth > MAX_DEPTH)
        throw Runtime::Exception("Assets refer to each other too deeply at '" + key + "'",
                                 Runtime::ExceptionKind::InvalidOperation);
    // Passing the depth along makes nested loads count towards the limit. An unknown name gives
    // null, but an exception in a nested load travels up and fails the outer asset as well.
    StoreSource source(key, entries_.at(key), *files_, [this, depth](std::string_view other) {
        const std::string* otherKey = FindKey(other);
        return otherKey ? LoadKey(*otherKey, depth + 1) : nullptr;
    });
    auto asset = AssetKinds::Load(source);
    Runtime::CheckNotNull(asset);
    AssetLoader::Adopt(*asset, ShortName(key));
    // Assignment is needed here because a destroyed asset may still sit under this key, and
    // emplace would keep the old one.
    cache_[key] = asset;
    return asset;
}

std::shared_ptr<Object> AssetStore::Load(std::string_view name, const Runtime::Type& type) {
    const std::string* key = FindKey(name);
    if (!key)
        return nullptr;
    try {
        auto asset = LoadKey(*key, 0);
        // The type is tested after loading, so an asset of the wrong type is still created and
        // cached although the caller gets null.
        return asset->GetType().IsAssignableTo(type) ? asset : nullptr;
    } catch (const std::exception& e) {
        Debug::LogError("Failed to load asset '" + *key + "' from " + origin_ + ": " + e.what());
        return nullptr;
    }
}

void AssetStore::UnloadUnused() {
    // A count of 1 means the cache is the sole owner. A strong pointer held anywhere else, even by
    // another cached asset, keeps the entry.
    std::erase_if(cache_, [](const auto& item) { return item.second.use_count() == 1; });
}

void AssetStore::Forget(const Object* asset) {
    // The object is not destroyed, so its holders keep it and a later load creates a second,
    // separate one.
    std::erase_if(cache_, [asset](const auto& item) { return item.second.get() == asset; });
}

void AssetStore::DestroyAll() {
    // The entries are moved out first, so a call back into the store during destruction cannot
    // change the map being looped over.
    auto cache = std::move(cache_);
    cache_.clear();
    for (auto& [key, asset] : cache)
        Object::DestroyImmediate(asset, true);
}

} // namespace Engine
