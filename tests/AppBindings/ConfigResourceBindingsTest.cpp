#include "BindingFixture.h"

#include "Config/AppConfig.h"
#include "Config/AssetConfig.h"
#include "Config/ServerConfig.h"
#include "Corlib/FileSystem/FileSystem.h"
#include "Corlib/Lua/Vovu/Binder.h"
#include "Foundation/Dbase.h"
#include "Foundation/GameThreadQueue.h"
#include "Foundation/LayerID.h"
#include "Foundation/SceneLayer.h"
#include "Manager/Resource/ResourceManager.h"

#include "Engine/Assets/AssetBundleBuilder.h"
#include "Engine/Core/Application.h"
#include "Engine/Core/LogCapture.h"
#include "Engine/Core/LogType.h"
#include "Engine/Scene/LayerMask.h"
#include "Runtime/Collector.h"
#include "TempDirectory.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

using BindingTest::BindingFixture;

namespace {

// One bundle "main" with a prefab and a text; the configuration also lists a bundle "extra" whose file
// does not exist, so it is never loaded, and an address of "main" that the bundle lacks.
constexpr const char* MANIFEST = R"({"assets": {
  "Assets/Resource/Prefab/Cube": {"type": "GameObject", "object": {"name": "Cube",
      "components": [{"type": "Transform", "localPosition": [1, 2, 3]}],
      "children": [{"name": "Top"}]}},
  "Assets/Resource/Text/a.txt": {"type": "TextAsset", "text": "alpha"}}})";

constexpr const char* ASSET_CONFIG = R"({"bundles": {
    "main": {"path": "/local/main.bundle", "depends": []},
    "extra": {"path": "/local/extra.bundle", "depends": ["main"]}},
  "assets": {
    "Assets/Resource/Prefab/Cube": "main",
    "Assets/Resource/Text/a.txt": "main",
    "Assets/Resource/Prefab/Absent": "main",
    "Assets/Resource/Prefab/Elsewhere": "extra"}})";

void WriteFile(const std::filesystem::path& path, const std::string& text) {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary);
    out << text;
    ASSERT_TRUE(out.good()) << path;
}

std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

} // namespace

// Every test gets its own scratch directory, known to scripts as the global `dir`, and the module
// "ResourceRig" with "Frame"(dt), which runs one frame of the engine. The configuration is process-wide,
// so each test starts and ends with none of it.
class ConfigResourceBindingsTest : public BindingFixture {
protected:
    void SetUp() override {
        BindingFixture::SetUp();
        ResetProcessState();
        Core::Binder::StaticModule("ResourceRig")
            .Function("Frame", [](float deltaTime) { Engine::Application::RunFrame(deltaTime); })
            .End();
        Script("dir = '" + dir_.Path() + "'");
    }
    void TearDown() override {
        // A callback's script error stays inside its protected call and is only logged: it must still
        // fail the test. The one expected error is the unloadable bundle "extra".
        for (const auto& entry : log_.Entries()) {
            bool failure = entry.type == Engine::LogType::Error || entry.type == Engine::LogType::Assert ||
                           entry.type == Engine::LogType::Exception;
            EXPECT_FALSE(failure && entry.condition.find("extra.bundle") == std::string::npos)
                << entry.condition;
        }
        // Requests the scripts still hold go with the VM; their clean-ups run on the main thread.
        if (Core::Corlib::IsInitialized())
            Core::Corlib::Shutdown();
        Runtime::Collector::WaitForPendingCleanups();
        Orrin::GameThreadQueue::Update();
        ResetProcessState();
        if (Core::FileSystem::IsInit())
            Core::FileSystem::Shutdown();
        BindingFixture::TearDown();
    }

    static void ResetProcessState() {
        Orrin::ResourceManager::Reset();
        Orrin::AssetConfig::SetBundles(nullptr);
        Orrin::AssetConfig::SetAssets(nullptr);
        Orrin::AppConfig::SetVersion(std::nullopt);
        Orrin::AppConfig::SetReleaseVersion(std::nullopt);
        Orrin::AppConfig::SetRoutine(std::nullopt);
        Orrin::AppConfig::SetServerConfigUrl(std::nullopt);
        Orrin::ServerConfig::Load(Orrin::Dbase());
        Engine::LayerMask::ResetLayerNames();
        Orrin::LayerID::Reset();
        Orrin::SceneLayer::Reset();
    }

    // The bundle packed under <dir>/bundles, mounted at "/local", the asset configuration loaded from
    // <dir>/asset.json and the resource manager started over it, as the game's start-up does.
    void StartResources() {
        WriteFile(dir_ / "main/bundle.json", MANIFEST);
        std::filesystem::create_directories(dir_ / "bundles");
        Engine::AssetBundleBuilder::Pack(dir_ / "main", dir_ / "bundles/main.bundle", "main");
        WriteFile(dir_ / "asset.json", ASSET_CONFIG);
        Core::FileSystem::Init();
        ASSERT_TRUE(Core::FileSystem::Mount(dir_ / "bundles", "/local", true, false));
        Orrin::AssetConfig::Load(dir_ / "asset.json");
        Orrin::ResourceManager::Init();
        ASSERT_NE(Orrin::ResourceManager::FindBundle("main"), nullptr);
    }

    Engine::LogCapture log_;
    TempDirectory dir_;
};

TEST_F(ConfigResourceBindingsTest, EveryClassHasItsEntries) {
    ScriptFile("config_entries");
}

TEST_F(ConfigResourceBindingsTest, LayerNumbersAreLookedUpInTheEngineOnce) {
    // Terrain and Character moved, and no layer named as the system spells "Ignore RayCast".
    Engine::LayerMask::SetLayerName(8, "");
    Engine::LayerMask::SetLayerName(9, "");
    Engine::LayerMask::SetLayerName(12, "Terrain");
    Engine::LayerMask::SetLayerName(13, "Character");
    ScriptFile("config_layers");
    // Renamed after the first use: the numbers and the depth bands stay those of the first lookup.
    Engine::LayerMask::SetLayerName(12, "");
    Engine::LayerMask::SetLayerName(20, "Terrain");
    Script(R"(
        assert(LayerID.Terrain == 12)
        assert(SceneLayer.GetFarDepth(12) == 900 and SceneLayer.GetFarDepth(20) == -1)
    )");
}

TEST_F(ConfigResourceBindingsTest, SceneLayerDepthsAreSinglePrecisionFloats) {
    ScriptFile("config_scene_layer");
}

TEST_F(ConfigResourceBindingsTest, AppConfigSavesAndLoadsAtDiskPaths) {
    Orrin::AppConfig::SetVersion("1.2.3");
    Orrin::AppConfig::SetReleaseVersion("1.2.0");
    Orrin::AppConfig::SetRoutine("quorvel");
    Orrin::AppConfig::SetServerConfigUrl("http://127.0.0.1:8000/server.json");
    WriteFile(dir_ / "other.json", R"({"version": "9.9.9", "routine": "fallback"})");
    WriteFile(dir_ / "broken.json", R"({"version": "0.0.1", )");
    ScriptFile("config_app");
    // The script left the values of its own saved file.
    EXPECT_EQ(Orrin::AppConfig::Version(), "1.2.3");
    EXPECT_EQ(Orrin::AppConfig::ServerConfigUrl(), "http://127.0.0.1:8000/server.json");
    EXPECT_NE(ReadFile(dir_ / "app.json").find("\"release_version\""), std::string::npos);
}

TEST_F(ConfigResourceBindingsTest, ServerConfigLoadsAtADiskPath) {
    WriteFile(dir_ / "server.json", R"({"res_server_url": "http://127.0.0.1:8001/res",
        "notice_url": "http://127.0.0.1:8001/notice.txt", "game_ip": "127.0.0.1", "game_port": 7001})");
    WriteFile(dir_ / "not-json.txt", "res_server_url=http://elsewhere");
    ScriptFile("config_server");
}

TEST_F(ConfigResourceBindingsTest, AssetConfigHandsOutItsLiveTables) {
    WriteFile(dir_ / "asset.json", ASSET_CONFIG);
    WriteFile(dir_ / "not-json.txt", "bundles: none");
    ScriptFile("config_asset");
    // What the script saved is what the configuration now holds.
    EXPECT_NE(ReadFile(dir_ / "saved.json").find("Assets/Resource/Prefab/Added"), std::string::npos);
    EXPECT_TRUE(Orrin::AssetConfig::Assets()->ContainsKey(Runtime::Value("Assets/Resource/Prefab/Added")));
}

TEST_F(ConfigResourceBindingsTest, LoadReturnsTheLiveRequestAndRunsEveryCallback) {
    StartResources();
    ScriptFile("resource_load");
}

TEST_F(ConfigResourceBindingsTest, RefusedLoadsReachTheScriptAsErrors) {
    StartResources();
    ScriptFile("resource_load_errors");
    EXPECT_EQ(Orrin::ResourceManager::CachedCount(), 0u);
}

TEST_F(ConfigResourceBindingsTest, LoadAsyncCallsBackWhenTheEngineCompletesTheLoad) {
    StartResources();
    ScriptFile("resource_async");
}

TEST_F(ConfigResourceBindingsTest, DisposeStopsAPendingLoadAndActsOnce) {
    StartResources();
    ScriptFile("resource_dispose");
}

TEST_F(ConfigResourceBindingsTest, NewRequestsHoldTheirAssetAndAreNotCached) {
    StartResources();
    ScriptFile("resource_new");
}

TEST_F(ConfigResourceBindingsTest, InstantiateChoosesItsFormByTheArguments) {
    StartResources();
    ScriptFile("resource_instantiate");
}

TEST_F(ConfigResourceBindingsTest, DestroyAndTheReleaseOfUnusedAssets) {
    StartResources();
    ScriptFile("resource_destroy");
    EXPECT_TRUE(Orrin::ResourceManager::IsUnloading());
    Engine::Application::RunFrame(0.02f);
    EXPECT_FALSE(Orrin::ResourceManager::IsUnloading());
}
