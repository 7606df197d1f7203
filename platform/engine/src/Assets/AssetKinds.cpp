/*
 * Turns one manifest entry into an engine object by looking up a loader for the entry's "type"
 * string. Built-in loaders cover object templates, text and single-colour sprites, and Register
 * adds further kinds. The table is shared by the process and guarded by a mutex that is held for
 * the lookup but not while a loader runs. JSON errors that escape a loader are rethrown as engine
 * exceptions naming the asset.
 */
#include "Engine/Assets/AssetKinds.h"
#include "Engine/Assets/TemplateFormat.h"
#include "Engine/Assets/TextAsset.h"
#include "Engine/Math/Color.h"
#include "Engine/Math/Rect.h"
#include "Engine/Rendering/Sprite.h"
#include "Engine/Rendering/Texture2D.h"
#include "Engine/Scene/GameObject.h"
#include "Runtime/Exception.h"
#include "World/WorldTypes.h"

#include <map>
#include <mutex>

namespace Engine {

namespace {

// The tree is either inline under "object" or in the file that "file" names, with the inline form
// taking precedence. The source is passed on so that the template's readers can load other assets.
std::shared_ptr<Object> LoadTemplate(const AssetSource& source) {
    const auto& entry = source.Entry();
    if (entry.contains("object"))
        return TemplateFormat::Read(entry["object"], &source);
    std::string text = source.ReadFile(entry.at("file").get<std::string>());
    nlohmann::json tree;
    // Parse errors are caught here so that the message blames the template; left to Load, they
    // would be reported as a bad manifest entry.
    try {
        tree = nlohmann::json::parse(text);
    } catch (const nlohmann::json::exception& e) {
        throw Runtime::Exception("Bad template '" + source.AssetName() + "': " + e.what(),
                                 Runtime::ExceptionKind::Argument);
    }
    return TemplateFormat::Read(tree, &source);
}

std::shared_ptr<Object> LoadText(const AssetSource& source) {
    const auto& entry = source.Entry();
    if (entry.contains("text"))
        return std::make_shared<TextAsset>(entry["text"].get<std::string>());
    return std::make_shared<TextAsset>(source.ReadFile(entry.at("file").get<std::string>()));
}

// A sprite of one colour: "size" [width, height] in pixels, "color" [r, g, b, a] (white when absent),
// "pixelsPerUnit" (100 when absent); the pivot is its centre.
std::shared_ptr<Object> LoadSprite(const AssetSource& source) {
    const auto& entry = source.Entry();
    const auto& size = entry.at("size");
    int width = size.at(0).get<int>();
    int height = size.at(1).get<int>();
    // The upper limit also bounds the pixel buffer built below, to 4096 × 4096 = 16,777,216
    // colours.
    if (width <= 0 || height <= 0 || width > 4096 || height > 4096)
        throw Runtime::Exception("Sprite '" + source.AssetName() + "' needs a size of 1 to 4096 pixels",
                                 Runtime::ExceptionKind::Argument);
    Color color(1, 1, 1, 1);
    if (entry.contains("color")) {
        // Three numbers give an opaque colour: [1, 0, 0] becomes (1, 0, 0, 1).
        const auto& c = entry["color"];
        color = Color(c.at(0).get<float>(), c.at(1).get<float>(), c.at(2).get<float>(),
                      c.size() > 3 ? c.at(3).get<float>() : 1.0f);
    }
    auto texture = std::make_shared<Texture2D>(width, height, false);
    texture->SetPixels(std::vector<Color>(static_cast<size_t>(width) * static_cast<size_t>(height), color));
    texture->Apply();
    return Sprite::Create(texture, Rect(0, 0, static_cast<float>(width), static_cast<float>(height)),
                          Vector2(0.5f, 0.5f), entry.value("pixelsPerUnit", 100.0f));
}

struct Kinds {
    std::mutex mutex;
    std::map<std::string, AssetKinds::Loader, std::less<>> loaders{
        {"GameObject", LoadTemplate},
        {"TextAsset", LoadText},
        {"Sprite", LoadSprite},
    };
};

Kinds& K() {
    static Kinds kinds;
    return kinds;
}

} // namespace

// Registering a kind again replaces its loader, the built-in ones included. Assets that a store
// has already cached are not reloaded.
void AssetKinds::Register(std::string kind, Loader loader) {
    std::lock_guard lock(K().mutex);
    K().loaders[std::move(kind)] = std::move(loader);
}

std::shared_ptr<Object> AssetKinds::Load(const AssetSource& source) {
    RegisterWorldTypes();
    const std::string kind = source.Entry().at("type").get<std::string>();
    Loader loader;
    {
        // The loader is copied out and the lock released before it runs. A template can load
        // another asset and so re-enter this function on the same thread, which would lock the
        // mutex twice.
        std::lock_guard lock(K().mutex);
        auto it = K().loaders.find(kind);
        if (it == K().loaders.end())
            throw Runtime::Exception("Unknown asset type '" + kind + "'", Runtime::ExceptionKind::Argument);
        loader = it->second;
    }
    try {
        return loader(source);
    } catch (const nlohmann::json::exception& e) {
        throw Runtime::Exception("Bad entry for asset '" + source.AssetName() + "': " + e.what(),
                                 Runtime::ExceptionKind::Argument);
    }
}

} // namespace Engine
