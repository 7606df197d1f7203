// The configuration loaders: "app.json", "asset.json" and the server configuration, each from a file as
// the start-up process reads them and from the downloaded bytes' record.
#include "FuzzInput.h"

#include "Config/AppConfig.h"
#include "Config/AssetConfig.h"
#include "Config/ServerConfig.h"
#include "Foundation/Dbase.h"
#include "Foundation/External/Json/Json.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

using namespace Orrin;
namespace fs = std::filesystem;

namespace {
fs::path sandbox;
}

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    sandbox = OrrinFuzz::MakeSandbox("orrin-fuzz-config");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // Each input starts from nothing loaded, as a fresh start-up does.
    AppConfig::Load(Dbase());
    AssetConfig::SetBundles(nullptr);
    AssetConfig::SetAssets(nullptr);
    std::string path = (sandbox / "config.json").string();
    {
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    OrrinFuzz::Refusable([&] { AppConfig::Load(path); });
    OrrinFuzz::Refusable([&] { AssetConfig::Load(path); });
    OrrinFuzz::Refusable([&] { ServerConfig::Load(path); });
    OrrinFuzz::Refusable([&] {
        if (auto record = Json::LoadFrom<Dbase>(OrrinFuzz::Text(data, size)))
            ServerConfig::Load(*record);
    });
    // What was loaded is written back as the start-up process saves it.
    OrrinFuzz::Refusable([&] { AppConfig::Save((sandbox / "app.json").string()); });
    OrrinFuzz::Refusable([&] { AssetConfig::Save((sandbox / "asset.json").string()); });
    return 0;
}
