#pragma once

#include <nlohmann/json.hpp>

#include <memory>
#include <string>

namespace Engine {

class AnimationClip;
class AnimatorController;
class AssetSource;

// The readers of the clip and controller files of bundles (platform/engine/README.md). Malformed
// content raises an argument failure naming the asset and what is wrong.
class AnimationFormat {
public:
    static std::shared_ptr<AnimationClip> ReadClip(const nlohmann::json& clip, const std::string& name);
    // Clips are other assets of the same source, by name.
    static std::shared_ptr<AnimatorController>
    ReadController(const nlohmann::json& controller, const std::string& name, const AssetSource& source);
};

} // namespace Engine
