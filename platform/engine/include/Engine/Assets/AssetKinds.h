#pragma once

#include "Engine/Assets/AssetSource.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace Engine {

class Object;

// Asset kinds by their manifest "type": "GameObject" (a template tree, "file" or inline "object"),
// "TextAsset" ("file" or inline "text"), and whatever other layers register (materials, meshes).
class AssetKinds {
public:
    using Loader = std::function<std::shared_ptr<Object>(const AssetSource&)>;

    static void Register(std::string kind, Loader loader);
    // Raises an argument failure for an unknown kind.
    static std::shared_ptr<Object> Load(const AssetSource& source);
};

} // namespace Engine
