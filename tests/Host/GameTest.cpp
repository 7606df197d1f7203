/*
 * Drives the Game entry points against a real Lua state and checks which script functions run, and
 * when. Each test writes a main.lua into a temporary directory mounted as /script, calls
 * Game::Init to load it, and then calls the frame and pause steps. The recording script appends
 * each call to a Lua table, which Calls reads back as one string. Lua, the file system, the
 * configuration and the event listener are process-wide, so the fixture sets them up and tears
 * them down for each test.
 */
#include "Game.h"

#include "Config/AppConfig.h"
#include "Config/AssetConfig.h"
#include "Corlib/Corlib.h"
#include "Corlib/FileSystem/FileSystem.h"
#include "Corlib/Lua/Lua.h"
#include "Corlib/Lua/Vovu/Bindings/Vovu.h"
#include "Foundation/External/SdkManager/SdkManager.h"
#include "Foundation/GameThreadQueue.h"
#include "Manager/EventSystem.h"

#include "Engine/Core/Application.h"
#include "Runtime/Exception.h"
#include "TempDirectory.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

using namespace Orrin;
namespace fs = std::filesystem;

namespace {

// An entry script that writes down every call it receives, in order.
const char* RECORDING_MAIN = R"(
calls = {}
local function record(text) calls[#calls + 1] = text end
return function() record("awake") end,
       function() record("destroy") end,
       function() record("update") end,
       function() record("late") end,
       function() record("fixed") end,
       function(paused) record("pause " .. tostring(paused)) end,
       function(name, value) record("event " .. tostring(name) .. " " .. tostring(value)) end
)";

class GameTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Application::ResetEngine();
        GameThreadQueue::Init();
        Core::Corlib::Init(&Core::Vovu::Register);
        Core::FileSystem::Init();
        // Game::Init loads /script/main.lua, so the temporary directory must be mounted and made
        // the Lua root before a test calls it.
        Core::FileSystem::Mount(root_.string(), "/script", true, true);
        Core::Lua::SetRootPath("/script");
        AppConfig::SetRoutine("fallback");
        SdkManager::Reset();
        AssetConfig::SetBundles(AssetConfig::CreateBundles());
        AssetConfig::SetAssets(AssetConfig::CreateAssets());
    }
    void TearDown() override {
        // The game goes first because its shutdown calls the script's destroy function, which
        // needs Lua still running.
        Game::Shutdown();
        SdkManager::Reset();
        Core::FileSystem::Shutdown();
        Core::Corlib::Shutdown();
        GameThreadQueue::Shutdown();
        Engine::Application::ResetEngine();
    }

    // Opening the stream truncates the file, so a later call in the same test replaces the script.
    // The temporary stream closes at the end of the statement, before the game reads it.
    void Main(const std::string& source) { std::ofstream(root_ / "main.lua") << source; }

    // The calls the script has written down, joined by commas.
    static std::string Calls() {
        // A script that never set calls gives an empty string here instead of a Lua error.
        Core::Lua::ExecuteContent("callText = table.concat(calls or {}, ',')", "read");
        std::string text;
        Core::Lua::ExecuteContent("assert(type(callText) == 'string')", "check");
        // The mark notes where the Lua stack stood; the text must be fetched before EndExecute
        // gives up the result.
        int32_t mark = Core::Lua::BeginExecute();
        EXPECT_TRUE(Core::Lua::ExecuteTextInternal("return callText", "read"));
        text = Core::Lua::GetString(Core::Lua::GetTop()).value_or("");
        Core::Lua::EndExecute(mark);
        return text;
    }

    // Returns an empty string when the step does not throw, so a search for the expected message
    // then fails.
    static std::string FailureOf(void (*step)()) {
        try {
            step();
        } catch (const std::exception& e) {
            return e.what();
        }
        return "";
    }

    TempDirectory temp_;
    // Initialised from temp_, so it must stay declared after it.
    const fs::path root_{temp_.Path()};
};

} // namespace

TEST_F(GameTest, TheSevenFunctionsRunAtTheirMomentsOnlyWhileInitialised) {
    Main(RECORDING_MAIN);
    // Before Init these calls must be harmless no-ops; the recorded list further down begins with
    // awake.
    Game::Update();
    Game::OnApplicationPause(true);
    Game::Shutdown();
    EXPECT_FALSE(Game::IsInit());

    Game::Init();
    EXPECT_TRUE(Game::IsInit());
    Game::Update();
    Game::LateUpdate();
    Game::FixedUpdate();
    Game::OnApplicationPause(true);
    Game::OnApplicationPause(false);
    EventSystem::Send({Runtime::Value("ET_SIMPLE_TAP"), Runtime::Value(int32_t{3})});
    EXPECT_EQ(Calls(), "awake,update,late,fixed,pause true,pause false,event ET_SIMPLE_TAP 3");

    Game::Shutdown();
    EXPECT_FALSE(Game::IsInit());
    EXPECT_FALSE(EventSystem::HasListener());
    Game::Update();
    // The script's table outlives the game because Lua is shut down only in TearDown. It has
    // gained destroy, but no entry for the Update made after the shutdown.
    EXPECT_EQ(Calls(), "awake,update,late,fixed,pause true,pause false,event ET_SIMPLE_TAP 3,destroy");
}

TEST_F(GameTest, MissingFunctionsAreSkipped) {
    // Only the first of the seven functions is returned; awake is required, and the others may be
    // missing.
    Main("calls = {} return function() calls[1] = 'awake' end");
    Game::Init();
    Game::Update();
    Game::LateUpdate();
    Game::FixedUpdate();
    Game::OnApplicationPause(true);
    EventSystem::Send({Runtime::Value("ET_TOUCH")});
    EXPECT_EQ(Calls(), "awake");
}

TEST_F(GameTest, FailedInitialisationLeavesTheGameNotInitialised) {
    struct Case {
        const char* name;
        const char* main;
        const char* routine;
        const char* failure;
    };
    // The first three cases fail on the script itself. The last has a good script and fails on the
    // routine name. All run in one fixture, so each also shows that the failure before it did not
    // block another Init.
    for (const Case& c : {
             Case{"script error", "error('broken')", "fallback", "failed execute file(/script/main.lua)"},
             Case{"no awake function", "return nil, function() end", "fallback", "no awake function"},
             Case{"a result that is not a function", "return 42", "fallback", "Assert failed"},
             Case{"unknown routine", RECORDING_MAIN, "elsewhere", "routine=elsewhere"},
         }) {
        SCOPED_TRACE(c.name);
        Main(c.main);
        AppConfig::SetRoutine(std::string(c.routine));
        SdkManager::Reset();
        std::string failure = FailureOf(&Game::Init);
        EXPECT_NE(failure.find(c.failure), std::string::npos) << failure;
        EXPECT_FALSE(Game::IsInit());
    }

    Main(RECORDING_MAIN);
    AppConfig::SetRoutine("fallback");
    SdkManager::Reset();
    Game::Init();
    // A second Init is refused, and the game that is already running stays initialised.
    EXPECT_EQ(FailureOf(&Game::Init), "Assert failed");
    EXPECT_TRUE(Game::IsInit());
}
