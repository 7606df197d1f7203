#pragma once

#include "Engine/Math/Color.h"
#include "Engine/Math/Vector2.h"
#include "Engine/Math/Vector3.h"

#include <nlohmann/json.hpp>

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class AssetSource;
class Component;
class GameObject;
class Object;

// While a template is read: resolves references between its objects once the whole tree exists, and
// loads other assets of its container.
class TemplateContext {
public:
    // `reference` is a path from the template's root ("" for the root, "Panel/Button"), optionally with
    // "#<component type>" for a component of that object; `assign` receives the object (null when
    // missing) after the tree is complete.
    void Reference(const nlohmann::json& reference, std::function<void(std::shared_ptr<Object>)> assign);
    // Another asset of the same container, or null.
    std::shared_ptr<Object> LoadAsset(std::string_view name) const;

private:
    friend class TemplateFormat;
    struct Pending {
        std::string path;
        std::function<void(std::shared_ptr<Object>)> assign;
    };
    std::vector<Pending> pending_;
    const AssetSource* source_ = nullptr;
};

// Scene-object templates as JSON trees:
//   {"name": "...", "active": true, "layer": 0, "tag": "Untagged", "static": false,
//    "components": [{"type": "RectTransform", "anchorMin": [0, 0], ...}, {"type": "...", ...}],
//    "children": [ ...same shape... ]}
// A first component of type "Transform" or "RectTransform" sets up the transform; any other type must be
// known to ComponentTypes. Properties are applied by the reader registered for the component's type (or
// one of its bases); Transform, RectTransform and Behaviour ("enabled") have theirs.
class TemplateFormat {
public:
    using Reader =
        std::function<void(Component&, const nlohmann::json& properties, TemplateContext& context)>;

    static void RegisterReader(std::string typeName, Reader reader);
    // A template outside the scene. Malformed trees and unknown component types raise argument failures.
    static std::shared_ptr<GameObject> Read(const nlohmann::json& tree, const AssetSource* source = nullptr);
    // A tree in the scene, as a clone of a template would be.
    static std::shared_ptr<GameObject> Instantiate(const nlohmann::json& tree,
                                                   const AssetSource* source = nullptr);

    // Values of the readers' properties; an array of the wrong length raises an argument failure.
    // [x, y].
    static Vector2 ReadVector2(const nlohmann::json& value);
    // [x, y, z]; where `planar` allows, [x, y] too, with z 0.
    static Vector3 ReadVector3(const nlohmann::json& value, bool planar = false);
    // [r, g, b] or [r, g, b, a]; alpha is 1 when left out.
    static Color ReadColor(const nlohmann::json& value);
};

} // namespace Engine
