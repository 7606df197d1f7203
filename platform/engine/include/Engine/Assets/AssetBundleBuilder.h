#pragma once

#include <string>

namespace Engine {

// Packs a folder into a bundle. Every regular file goes in under its relative path. A "bundle.json" in the
// folder is the manifest (its name replaced when `name` is given); without one, a manifest is made: each
// "*.prefab.json" file is a "GameObject" template, every other file a "TextAsset", named by its path.
// The archive is written beside the target and renamed over it. Failures raise IO or argument failures.
class AssetBundleBuilder {
public:
    static void Pack(const std::string& folder, const std::string& bundlePath, const std::string& name = {});
};

} // namespace Engine
