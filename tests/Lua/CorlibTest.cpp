/*
 * Drives the framework through start, repeated start and stop, restart and a failed registration,
 * then checks what surrounds a running VM: console messages, allocator functions and script
 * precompilation. Each test calls Init itself, since the fixture sets up only the game thread
 * queue. Messages are checked through a LogRecorder, which sees only what is logged while it
 * exists, so it is made before the script or callback under test runs.
 */
#include "LuaFixture.h"

#include "Corlib/Foundation/Console.h"
#include "Corlib/Foundation/Memory.h"
#include "Corlib/Foundation/ShellCommand.h"
#include "Corlib/Lua/Object/LuaTable.h"
#include "Corlib/Lua/Vovu/Bindings/Vovu.h"
#include "TempDirectory.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <thread>

namespace {

using Core::Corlib;
using Core::Lua;
using LuaTest::LogRecorder;
using Orrin::LogLevel;

class CorlibTest : public ::testing::Test {
protected:
    void SetUp() override { Orrin::GameThreadQueue::Init(); }
    void TearDown() override {
        // A test may end with the framework running or stopped, also after a failed assertion, and
        // stopping it twice would log a warning.
        if (Corlib::IsInitialized())
            Corlib::Shutdown();
        Orrin::GameThreadQueue::Shutdown();
    }
};

TEST_F(CorlibTest, InitAndShutdownTwiceOnlyWarn) {
    LogRecorder log;
    // Nothing has started yet, so this call gives the first of the two warnings counted at the
    // end. The Shutdown after Init does real work and gives none; the last one gives the second.
    Corlib::Shutdown();
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "Corlib已经析构"));
    Corlib::Init(&Core::Vovu::Register);
    Corlib::Init(&Core::Vovu::Register);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "Corlib已经初始化"));
    EXPECT_TRUE(Corlib::IsInitialized());
    EXPECT_FALSE(Lua::IsClosed);
    Corlib::Shutdown();
    EXPECT_FALSE(Corlib::IsInitialized());
    EXPECT_TRUE(Lua::IsClosed);
    Corlib::Shutdown();
    EXPECT_EQ(log.Count("Corlib已经析构"), 2u);
}

TEST_F(CorlibTest, TheFrameworkStartsAgainInOneProcess) {
    for (int round = 0; round < 3; ++round) {
        Corlib::Init(&Core::Vovu::Register);
        ASSERT_TRUE(Corlib::IsInitialized());
        Lua::ExecuteContent("value = " + std::to_string(round), "round");
        auto globals = Lua::GetGlobalTable();
        EXPECT_EQ(globals->LookupNumber("value"), round);
        EXPECT_EQ(globals->LookupType("previous"), Core::LuaType::Nil) << "a fresh VM each time";
        Lua::ExecuteContent("previous = true", "round");
        Corlib::Update();
        Corlib::LateUpdate();
        Corlib::FixedUpdate();
        // The table handle is released while the VM it came from is still open.
        globals.reset();
        Corlib::Shutdown();
        ASSERT_FALSE(Corlib::IsInitialized());
    }
}

// The bridge registers only what the starter hands it; a registration that raises stops the framework
// again, so the next start is a real one.
TEST_F(CorlibTest, TheStarterNamesTheRegistrationAndAFailedOneStopsTheFramework) {
    // Static, so that the lambda can count without a capture.
    static int calls;
    calls = 0;
    Corlib::Init([] { ++calls; });
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(Lua::IsClosed);
    Lua::ExecuteContent("assert(Object == nil and Transform == nil)", "bare");
    Corlib::Shutdown();

    EXPECT_ANY_THROW(Corlib::Init([] { Orrin::Diagnostics::RaiseException("refused"); }));
    EXPECT_FALSE(Corlib::IsInitialized());
    Corlib::Init(&Core::Vovu::Register);
    Lua::ExecuteContent("assert(Object.__type == 'Object' and Transform.__type == 'Transform')", "full");
}

TEST_F(CorlibTest, NativeMessagesFromTheMainThreadAreLoggedAtOnceAndVerbatim) {
    Corlib::Init(&Core::Vovu::Register);
    LogRecorder log;
    // The braces would be read as placeholders if the text served as a format string on its way to
    // the log, so they have to arrive unchanged.
    Lua::ExecuteContent("print('printed {0} {')", "print");
    EXPECT_TRUE(log.Contains(LogLevel::Info, "printed {0} {"));
    struct Case {
        int32_t level;
        LogLevel logged;
    } cases[] = {{0, LogLevel::Info}, {1, LogLevel::Warning}, {2, LogLevel::Error}};
    for (const auto& c : cases) {
        std::string text = "level " + std::to_string(c.level) + " {1}";
        Core::Console::OnLogCallback(c.level, text.c_str());
        EXPECT_TRUE(log.Contains(c.logged, text));
    }
    // Levels 3 and 7 lie outside the mapped range of 0 to 2. Comparing the line count shows that
    // they are logged at no level at all.
    size_t before = log.Lines().size();
    Core::Console::OnLogCallback(3, "dropped");
    Core::Console::OnLogCallback(7, "dropped");
    EXPECT_EQ(log.Lines().size(), before);
}

TEST_F(CorlibTest, TheNativeLogLevelFiltersInCorlib) {
    Corlib::Init(&Core::Vovu::Register);
    LogRecorder log;
    // Script output from print is logged at Info, so a threshold of Error holds it back until the
    // level is lowered again.
    Core::Console::SetLogLevel(Core::LogLevel::Error);
    Lua::ExecuteContent("print('quiet')", "print");
    EXPECT_FALSE(log.Contains(LogLevel::Info, "quiet"));
    Core::Console::SetLogLevel(Core::LogLevel::Info);
    Lua::ExecuteContent("print('loud')", "print");
    EXPECT_TRUE(log.Contains(LogLevel::Info, "loud"));
}

TEST_F(CorlibTest, NoNativeMessageReachesTheHostOnceTheCallbackIsRemoved) {
    Corlib::Init(&Core::Vovu::Register);
    LogRecorder log;
    // Only the console is stopped; the VM still runs the script, so the missing line is due to the
    // removed callback.
    Core::Console::Shutdown();
    Lua::ExecuteContent("print('unheard')", "print");
    EXPECT_FALSE(log.Contains(LogLevel::Info, "unheard"));
}

TEST_F(CorlibTest, NativeMessagesFromAWorkerReachTheLogAtTheNextDrain) {
    Corlib::Init(&Core::Vovu::Register);
    LogRecorder log;
    std::thread worker([] { Core::Console::OnLogCallback(1, "from the worker"); });
    worker.join();
    // The worker has already finished, so the line is missing because it waits in the queue, not
    // because the thread is slow.
    EXPECT_FALSE(log.Contains(LogLevel::Warning, "from the worker"));
    Orrin::GameThreadQueue::Update();
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "from the worker"));
}

TEST_F(CorlibTest, AllocatorQueriesGiveWorkingFunctions) {
    Corlib::Init(&Core::Vovu::Register);
    auto alloc = reinterpret_cast<nvkAllocFunc>(Core::Memory::GetAllocFunc());
    auto realloc = reinterpret_cast<nvkReallocFunc>(Core::Memory::GetReallocFunc());
    auto release = reinterpret_cast<nvkFreeFunc>(Core::Memory::GetFreeFunc());
    // The block is taken, grown and released through the three queried functions alone, so they
    // have to belong to one allocator.
    void* block = alloc(16);
    ASSERT_NE(block, nullptr);
    block = realloc(block, 64);
    ASSERT_NE(block, nullptr);
    release(block);
}

TEST_F(CorlibTest, PrecompileKeepsTheNativeErrorTextExactly) {
    Corlib::Init(&Core::Vovu::Register);
    TempDirectory temp;
    const std::filesystem::path dir = temp.Path();
    auto good = (dir / "good.lua").string();
    auto bad = (dir / "bad.lua").string();
    std::ofstream(good) << "return { answer = 42 }\n";
    // Lua's error for an unclosed table quotes a brace, so the text would be damaged if it were
    // formatted again on the way out.
    std::ofstream(bad) << "local t = {{ 1 \n";
    std::optional<std::string> message;
    EXPECT_TRUE(Core::ShellCommand::PrecompileLuaScript(good, (dir / "good.out").string(), message));
    EXPECT_GT(std::filesystem::file_size(dir / "good.out"), 0u);
    // With the message parameter a failure returns false and fills in the text; the overload
    // without it throws, and both texts must be equal.
    EXPECT_FALSE(Core::ShellCommand::PrecompileLuaScript(bad, (dir / "bad.out").string(), message));
    ASSERT_TRUE(message.has_value());
    try {
        Core::ShellCommand::PrecompileLuaScript(bad, (dir / "bad.out").string());
        ADD_FAILURE() << "expected an exception";
    } catch (const std::exception& e) {
        EXPECT_EQ(std::string(e.what()), *message);
    }
}

} // namespace
