#pragma once

#include <nlohmann/json.hpp>

#include <memory>
#include <string>
#include <string_view>

namespace Engine {

class Object;

// What an asset loader sees of the container it loads from (a bundle's zip, the built-in resource
// directory): the manifest entry of the asset and the container's files.
class AssetSource {
public:
    virtual ~AssetSource() = default;
    // The asset's address, as listed in the manifest.
    virtual const std::string& AssetName() const = 0;
    // The asset's manifest entry ({"type": ..., and the kind's own keys}).
    virtual const nlohmann::json& Entry() const = 0;
    // A file of the container by its relative path; raises a file-not-found failure when missing and
    // an argument failure for a path that would leave the container.
    virtual std::string ReadFile(std::string_view path) const = 0;
    // Another asset of the same container (materials a template uses), or null.
    virtual std::shared_ptr<Object> LoadAsset(std::string_view name) const = 0;
};

} // namespace Engine
