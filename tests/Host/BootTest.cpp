#include "Boot.h"

#include "Corlib/Corlib.h"
#include "Foundation/Diagnostics.h"
#include "Foundation/External/ErrorReport/ErrorReport.h"
#include "Foundation/GameThreadQueue.h"

#include "Engine/Core/Application.h"
#include "Engine/Loop/PlayerLoop.h"
#include "Engine/Scene/GameObject.h"
#include "Runtime/Collector.h"
#include "TempDirectory.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

using namespace Orrin;
namespace fs = std::filesystem;

TEST(BootTest, AFailedStartUpLogsShutsTheFrameworkDownAndLeavesTheFramesAlone) {
    TempDirectory temp;
    const fs::path root = temp.Path();
    // The persistent directory lies under a plain file, so creating the local tree fails.
    std::ofstream(root / "blocker") << "x";
    Engine::Application::ResetEngine();
    Engine::Application::set_dataPath((root / "app").string());
    Engine::Application::set_persistentDataPath((root / "blocker" / "data").string());
    Engine::Application::set_temporaryCachePath((root / "temp").string());

    std::string errors;
    auto id = Diagnostics::AddLogMessageListener([&](LogLevel level, const std::string& text) {
        if (level == LogLevel::Error)
            errors += text + "\n";
    });
    Engine::GameObject::Create("Boot")->AddComponent<Boot>();
    Diagnostics::RemoveLogMessageListener(id);

    EXPECT_NE(errors.find("Exception caught when startup application.\n    exception="), std::string::npos)
        << errors;
    EXPECT_NE(errors.find("\n    stack="), std::string::npos);
    EXPECT_FALSE(Core::Corlib::IsInitialized());
    // The frame, physics and late steps must not touch what the failed start-up released.
    Engine::Application::RunFrame(0.02f);
    Engine::Application::RunFrame(0.02f);

    // The start-up hooked crash reporting into the log; later tests in this process expect a quiet log.
    ErrorReport::Shutdown();
    Engine::Application::ResetEngine();
    GameThreadQueue::Shutdown();
}

TEST(BootTest, ReclaimsOnceTenSecondsOfUnscaledTimeHaveGathered) {
    TempDirectory temp;
    const fs::path root = temp.Path();
    Engine::Application::ResetEngine();
    Engine::Application::set_dataPath((root / "app").string());
    Engine::Application::set_persistentDataPath((root / "data").string());
    Engine::Application::set_temporaryCachePath((root / "temp").string());
    fs::create_directories(root / "app/assets/assets");

    int collections = 0;
    auto purger = Runtime::Collector::RegisterPurger([&] { ++collections; });
    // The package has no start-up window, so the install process ends at once; the frame pump goes on.
    Engine::GameObject::Create("Boot")->AddComponent<Boot>();
    ASSERT_TRUE(Core::Corlib::IsInitialized());
    // Quarter seconds add up exactly: 39 frames make 9.75 s, the 40th makes 10.0 s.
    for (int frame = 1; frame <= 39; ++frame)
        Engine::Application::RunFrame(0.25f);
    EXPECT_EQ(collections, 0);
    Engine::Application::RunFrame(0.25f);
    EXPECT_EQ(collections, 1);
    // The count starts again from nothing, the excess not carried over.
    for (int frame = 1; frame <= 39; ++frame)
        Engine::Application::RunFrame(0.25f);
    EXPECT_EQ(collections, 1);
    Engine::Application::RunFrame(0.25f);
    EXPECT_EQ(collections, 2);

    Engine::PlayerLoop::Quit();
    EXPECT_FALSE(Core::Corlib::IsInitialized()) << "quitting shuts the framework down";
    ErrorReport::Shutdown();
    Engine::Application::ResetEngine();
}
