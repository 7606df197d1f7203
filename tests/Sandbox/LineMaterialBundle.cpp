/*
 * Builds a small asset bundle in a temporary directory and points the asset tables at it, so that
 * tests can load a material and a sprite by address. The constructor writes the manifest, packs
 * it, starts the file system and then calls Install, which fills both tables before it restarts
 * the resource manager. The destructor resets the manager first and shuts the file system down
 * last.
 */
#include "LineMaterialBundle.h"

#include "Config/AssetConfig.h"
#include "Corlib/FileSystem/FileSystem.h"
#include "Engine/Assets/AssetBundleBuilder.h"
#include "Manager/Resource/ResourceManager.h"
#include "Runtime/Format.h"
#include "Runtime/Value.h"

#include <fstream>
#include <memory>
#include <stdexcept>
#include <string>

namespace Orrin {

namespace {

constexpr const char* BUNDLE = "line";

std::string Address() {
    return Runtime::Format(ResourceManager::ADDRESS_FORMAT, LineMaterialBundle::MATERIAL_NAME);
}

} // namespace

LineMaterialBundle::LineMaterialBundle() {
    // Set before Install runs, since Install is static and finds the packed file through this
    // shared path.
    directory_ = temp_.Path();
    const std::filesystem::path folder = directory_ / BUNDLE;
    std::filesystem::create_directories(folder);
    std::ofstream manifest(folder / "bundle.json");
    manifest << R"({"assets": {")" << Address()
             << R"(": {"type": "Material", "shader": "Unlit/Color", "colors": {"_Color": [1, 1, 0, 1]}}, ")"
             << Runtime::Format(ResourceManager::ADDRESS_FORMAT, SPRITE_NAME)
             << R"(": {"type": "Sprite", "size": [16, 8], "color": [0, 1, 0, 1]}}})";
    // Closing flushes the buffer, so a failed write shows in the stream state below and Pack finds
    // the whole manifest on disk.
    manifest.close();
    if (!manifest)
        throw std::runtime_error("cannot write the line material's manifest");
    Engine::AssetBundleBuilder::Pack(folder.string(), (directory_ / "line.bundle").string(), BUNDLE);
    Core::FileSystem::Init();
    Install();
}

LineMaterialBundle::~LineMaterialBundle() {
    ResourceManager::Reset();
    AssetConfig::SetBundles(nullptr);
    AssetConfig::SetAssets(nullptr);
    Core::FileSystem::Shutdown();
}

void LineMaterialBundle::TakeAway() {
    // The two tables stay as they are; Install replaces them anyway.
    ResourceManager::Reset();
}

void LineMaterialBundle::Install() {
    auto bundle = std::make_shared<AssetConfig::Bundle>();
    bundle->Name = BUNDLE;
    bundle->Path = (directory_ / "line.bundle").string();
    auto bundles = AssetConfig::CreateBundles();
    bundles->Set(Runtime::Value(std::string(BUNDLE)), Runtime::Value::From(bundle));
    auto assets = AssetConfig::CreateAssets();
    assets->Set(Runtime::Value(Address()), Runtime::Value(std::string(BUNDLE)));
    assets->Set(Runtime::Value(Runtime::Format(ResourceManager::ADDRESS_FORMAT, SPRITE_NAME)),
                Runtime::Value(std::string(BUNDLE)));
    AssetConfig::SetBundles(std::move(bundles));
    AssetConfig::SetAssets(std::move(assets));
    // Reset comes first so that Install also works on a manager already in use, and Init follows
    // once both tables are in place.
    ResourceManager::Reset();
    ResourceManager::Init();
}

} // namespace Orrin
