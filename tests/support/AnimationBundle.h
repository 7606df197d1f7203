#pragma once

#include "Engine/Assets/AssetBundle.h"
#include "Engine/Assets/AssetBundleBuilder.h"

#include "TempDirectory.h"

#include <nlohmann/json.hpp>

#include <memory>
#include <string>
#include <vector>

// Small animation bundles made in a test: clips and a controller in the bundle's own formats, packed with
// the template "Assets/Hero.prefab" of a hero (with "Body", "Body/Arm" and "Legs") whose animator plays
// "Assets/Hero.controller".
namespace AnimationBundle {

using nlohmann::json;

// Keys on one property of one path, linear unless told.
inline json Curve(const std::string& path, const std::string& property, json keys,
                  const char* mode = "linear") {
    return {{"path", path}, {"property", property}, {"mode", mode}, {"keys", std::move(keys)}};
}

inline json Clip(json curves, bool loop = true, float length = 1) {
    return {{"type", "AnimationClip"},
            {"clip", {{"loop", loop}, {"length", length}, {"curves", std::move(curves)}}}};
}

// One layer of the named states, each playing "Assets/<name>"; the first is the default.
inline json OneLayer(const std::vector<std::string>& states, json parameters = json::array()) {
    json list = json::array();
    for (const auto& s : states)
        list.push_back({{"name", s}, {"clip", "Assets/" + s}});
    return {{"parameters", std::move(parameters)}, {"layers", {{{"name", "Base"}, {"states", list}}}}};
}

inline const char* HERO = R"({
  "name": "Hero",
  "components": [{"type": "Transform"}, {"type": "Animator", "controller": "Assets/Hero.controller"},
                 {"type": "Recorder"}],
  "children": [{"name": "Body", "children": [{"name": "Arm"}]}, {"name": "Legs"}]
})";

// `clips` maps asset names to clip entries; the hero's third component is of `recorderType`
// (none when empty).
inline std::shared_ptr<Engine::AssetBundle> Pack(const TempDirectory& dir, const json& clips,
                                                 const json& controller,
                                                 const std::string& recorderType = "Recorder") {
    json assets = clips;
    json hero = json::parse(HERO);
    if (recorderType.empty())
        hero["components"].erase(2);
    else
        hero["components"][2]["type"] = recorderType;
    assets["Assets/Hero.controller"] = {{"type", "AnimatorController"}, {"controller", controller}};
    assets["Assets/Hero.prefab"] = {{"type", "GameObject"}, {"object", hero}};
    dir.Write("src/bundle.json", json{{"name", "anim"}, {"assets", assets}}.dump());
    Engine::AssetBundleBuilder::Pack(dir / "src", dir / "anim.bundle");
    return Engine::AssetBundle::LoadFromFile(dir / "anim.bundle");
}

} // namespace AnimationBundle
