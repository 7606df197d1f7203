#pragma once

#include "Foundation/Dbase.h"
#include "Runtime/Dictionary.h"
#include "Runtime/Object.h"

#include <optional>
#include <string>
#include <vector>

namespace Orrin {

// "asset.json": the asset bundles with the bundles each needs, and the bundle that holds each asset
// address. Both tables are Dictionary objects in the order of the file; none until loaded.
class AssetConfig {
public:
    // One entry of the bundle table.
    class Bundle : public Runtime::Object {
        ORRIN_OBJECT_TYPE(Bundle)
    public:
        // Equals the bundle's key in the table.
        std::optional<std::string> Name;
        // The bundle file's path as the resource manager resolves it.
        std::optional<std::string> Path;
        // Names of the bundles it needs.
        std::vector<std::optional<std::string>> Depends;
    };

    AssetConfig() = delete;

    // Bundle name -> Bundle.
    static const Runtime::DictionaryPtr& Bundles() noexcept { return bundles_; }
    // Asset address -> bundle name.
    static const Runtime::DictionaryPtr& Assets() noexcept { return assets_; }
    static void SetBundles(Runtime::DictionaryPtr bundles) { bundles_ = std::move(bundles); }
    static void SetAssets(Runtime::DictionaryPtr assets) { assets_ = std::move(assets); }

    // New, empty tables of the two kinds.
    static Runtime::DictionaryPtr CreateBundles();
    static Runtime::DictionaryPtr CreateAssets();

    static void Load(const std::string& path);
    // All or nothing: a record that does not parse leaves both tables as they were.
    static void Load(const Dbase& dbase);
    // Both tables from a record, without touching the process-wide ones. Raises when "bundles" or
    // "assets" is missing or not an object, when a bundle lacks "depends" or "path", when "depends" is not
    // an array, or when a name, path or bundle name is not a text.
    static void Parse(const Dbase& dbase, Runtime::DictionaryPtr& bundles, Runtime::DictionaryPtr& assets);
    // Pretty printed, through a temporary file renamed over `path`.
    static void Save(const std::string& path);

private:
    static inline Runtime::DictionaryPtr bundles_;
    static inline Runtime::DictionaryPtr assets_;
};

} // namespace Orrin
