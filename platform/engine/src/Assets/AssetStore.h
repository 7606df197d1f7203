#pragma once

#include "Engine/Scene/Object.h"

#include <nlohmann/json.hpp>

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

// Gives loaded assets their standing as assets, and a name when they have none.
class AssetLoader {
public:
    static void Adopt(Object& asset, const std::string& name) {
        asset.persistent_ = true;
        if (asset.name_.empty())
            asset.name_ = name;
    }
};

// The manifest, the files and the cache of one asset container (a bundle's archive or a directory).
class AssetStore {
public:
    class Files {
    public:
        virtual ~Files() = default;
        virtual std::string Read(std::string_view path) const = 0;
    };

    // Both raise IO or argument failures for a missing container or a bad manifest.
    static std::unique_ptr<AssetStore> OpenArchive(const std::string& path);
    static std::unique_ptr<AssetStore> OpenDirectory(const std::string& directory);
    // The folder `directory` inside the archive at `path`.
    static std::unique_ptr<AssetStore> OpenArchiveDirectory(const std::string& path,
                                                            const std::string& directory);

    AssetStore(std::unique_ptr<Files> files, const std::string& origin);

    const std::string& Name() const { return name_; }
    bool Contains(std::string_view name) const;
    std::vector<std::string> Names() const;
    // The cached or newly loaded asset if it is of `type`; null for a missing name or another type. A
    // failing load is logged and gives null.
    std::shared_ptr<Object> Load(std::string_view name, const Runtime::Type& type);
    void UnloadUnused();
    // Drops the asset from the cache; the next load reads it again.
    void Forget(const Object* asset);
    void DestroyAll();

    // Rejects paths that could leave the container: absolute, "..", ".", empty segments, "\\" or ":".
    static void CheckRelativePath(std::string_view path);

private:
    const std::string* FindKey(std::string_view name) const;
    std::shared_ptr<Object> LoadKey(const std::string& key, int depth);

    std::unique_ptr<Files> files_;
    std::string origin_;
    std::string name_;
    std::map<std::string, nlohmann::json, std::less<>> entries_;
    std::map<std::string, std::shared_ptr<Object>, std::less<>> cache_;
};

} // namespace Engine
