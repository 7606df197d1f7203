#include "Engine/AssetKinds.h"
#include "Engine/GameObject.h"
#include "Engine/TemplateFormat.h"
#include "Engine/TextAsset.h"
#include "Runtime/Exception.h"
#include "World/WorldTypes.h"

#include <map>
#include <mutex>

namespace Engine {

namespace {

std::shared_ptr<Object> LoadTemplate(const AssetSource& source) {
    const auto& entry = source.Entry();
    if (entry.contains("object"))
        return TemplateFormat::Read(entry["object"], &source);
    std::string text = source.ReadFile(entry.at("file").get<std::string>());
    nlohmann::json tree;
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

struct Kinds {
    std::mutex mutex;
    std::map<std::string, AssetKinds::Loader, std::less<>> loaders{
        {"GameObject", LoadTemplate},
        {"TextAsset", LoadText},
    };
};

Kinds& K() {
    static Kinds kinds;
    return kinds;
}

} // namespace

void AssetKinds::Register(std::string kind, Loader loader) {
    std::lock_guard lock(K().mutex);
    K().loaders[std::move(kind)] = std::move(loader);
}

std::shared_ptr<Object> AssetKinds::Load(const AssetSource& source) {
    RegisterWorldTypes();
    const std::string kind = source.Entry().at("type").get<std::string>();
    Loader loader;
    {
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
