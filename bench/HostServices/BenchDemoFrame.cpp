// One frame of a game scene as the host drives it: 1,000 running tweens that the entry script started,
// 100 script components, and the entry script's update function walking its own state; split into the
// whole frame and the script's share of it.

#include "Game.h"

#include "Config/AppConfig.h"
#include "Config/AssetConfig.h"
#include "Corlib/Corlib.h"
#include "Corlib/FileSystem/FileSystem.h"
#include "Corlib/Lua/Lua.h"
#include "Corlib/Lua/Object/LuaFunction.h"
#include "Corlib/Lua/Vovu/Bindings/Vovu.h"
#include "Foundation/External/SdkManager/SdkManager.h"
#include "Foundation/GameThreadQueue.h"
#include "Tween/Tween.h"

#include "Engine/Core/Application.h"
#include "Engine/Loop/PlayerLoop.h"
#include "Engine/Scene/ComponentTypes.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/MonoBehaviour.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <string>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// A script component with a little per-frame work of its own.
class Spinner final : public Engine::MonoBehaviour {
    ORRIN_OBJECT_TYPE(Spinner)
public:
    void Update() override { angle_ += 1.5f; }

private:
    float angle_ = 0;
};

} // namespace

ORRIN_DEFINE_OBJECT_TYPE(Spinner, "Spinner", Engine::MonoBehaviour)

namespace {

// The entry script: its update walks 100 actors, as a game's logic would each frame.
const char* MAIN = R"(
local actors = {}
for i = 1, 100 do actors[i] = { x = i, y = 0, speed = i * 0.01 } end
update = function()
    for i = 1, #actors do
        local a = actors[i]
        a.y = a.y + a.speed
        if a.y > 100 then a.y = 0 end
    end
end
-- The game starts its 1,000 tweens through the Tween binding, each long enough to run for the whole
-- benchmark.
local function awake()
    for i = 1, 1000 do
        Tween.MoveTo(GameObject("Tweened" .. i), Vector3(i, 1, 0), 1e9, false, nil)
    end
end
return awake, nil, update
)";

// The host as the start-up component leaves it once the game runs, with the scene of the benchmark.
class Scene {
public:
    Scene() {
        root_ = fs::temp_directory_path() / ("orrin-bench-frame-" + std::to_string(getpid()));
        fs::create_directories(root_);
        std::ofstream(root_ / "main.lua") << MAIN;
        Engine::Application::ResetEngine();
        Orrin::GameThreadQueue::Init();
        Core::Corlib::Init(&Core::Vovu::Register);
        Core::FileSystem::Init();
        Core::FileSystem::Mount(root_.string(), "/script", true, true);
        Core::Lua::SetRootPath("/script");
        Orrin::AppConfig::SetRoutine("fallback");
        Orrin::AssetConfig::SetBundles(Orrin::AssetConfig::CreateBundles());
        Orrin::AssetConfig::SetAssets(Orrin::AssetConfig::CreateAssets());
        Orrin::Game::Init();
        if (Orrin::Tween::AgentCount() != 1000)
            throw std::runtime_error("the entry script did not start its tweens");
        Engine::ComponentTypes::Register<Spinner>();
        for (int i = 0; i < 100; ++i)
            Engine::GameObject::Create("Spinner" + std::to_string(i))->AddComponent<Spinner>();
    }
    ~Scene() {
        Orrin::Game::Shutdown();
        Core::FileSystem::Shutdown();
        Core::Corlib::Shutdown();
        Orrin::GameThreadQueue::Shutdown();
        Orrin::SdkManager::Reset();
        Engine::Application::ResetEngine();
        fs::remove_all(root_);
    }

    // What the start-up component does each frame, around the engine's own frame.
    static void Frame() {
        Engine::Application::RunFrame(1.0f / 60);
        Core::Corlib::Update();
        Orrin::Game::Update();
        Orrin::GameThreadQueue::Update();
    }

private:
    fs::path root_;
};

Scene& TheScene() {
    static Scene scene;
    return scene;
}

void BM_DemoFrame(benchmark::State& state) {
    TheScene();
    for (auto _ : state)
        Scene::Frame();
}

void BM_ScriptUpdateOnly(benchmark::State& state) {
    TheScene();
    int32_t mark = Core::Lua::BeginExecute();
    Core::Lua::ExecuteTextInternal("return update", "bench");
    auto update = Core::Lua::GetFunction(Core::Lua::GetTop());
    Core::Lua::EndExecute(mark);
    for (auto _ : state)
        update->Execute();
    update->Dispose();
}

BENCHMARK(BM_DemoFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ScriptUpdateOnly)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
