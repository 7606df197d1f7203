/*
 * Runs the script console against a scripted port in place of a real one, covering log echo, typed
 * Lua, commands and failures. A reader thread takes typed lines from the port and hands them to
 * GameThreadQueue; nothing executes until the test thread runs the queue. TypeLine performs that
 * whole round trip, so a test can check results as soon as it returns. Start must come first in
 * tests that type, because it waits for the reader and discards its opening output.
 */
#include "Console/ScriptConsole.h"

#include "Corlib/Corlib.h"
#include "Corlib/Lua/Lua.h"
#include "Corlib/Lua/Object/LuaFunction.h"
#include "Corlib/Lua/Vovu/Bindings/Vovu.h"
#include "Foundation/Diagnostics.h"
#include "Foundation/GameThreadQueue.h"
#include "Manager/EventSystem.h"

#include "Runtime/TextEncoding.h"
#include "Terminal/ScriptedConsolePort.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <mutex>
#include <string>
#include <vector>

using namespace Orrin;

namespace {

// Compared byte for byte with the console's output, so any change to the help text must be made
// here too.
const std::string HELP = "usage: [--help] [--clear] [--packet arg] [--loglevel arg]\r\n"
                         "\r\n    --help: Show help information\r\n"
                         "\r\n    --clear: Clear console screen\r\n"
                         "\r\n    --packet [show/hide]: Show/hide socket packet content\r\n"
                         "\r\n    --loglevel [none/error/warning/info]: Change console's output log level\r\n"
                         "\r\n    --stacktrace [enable/disable]: Enable/disable script stack trace\r\n";

class ScriptConsoleTest : public ::testing::Test {
protected:
    void SetUp() override {
        GameThreadQueue::Init();
        Core::Corlib::Init(&Core::Vovu::Register);
        // The port must be in place before ScriptConsole::Init, which opens the console through
        // it.
        Terminal::ConsolePort::SetCurrent(&port_);
        listener_ = Diagnostics::AddLogMessageListener([this](LogLevel, const std::string& text) {
            // Messages can arrive from the reader thread while the test thread searches the list
            // in Logged.
            std::lock_guard lock(logMutex_);
            log_.push_back(text);
        });
    }
    void TearDown() override {
        // The console stops first, so its reader is finished before the port, the queue and Lua go
        // away.
        ScriptConsole::Shutdown();
        Terminal::ConsolePort::SetCurrent(nullptr);
        Diagnostics::RemoveLogMessageListener(listener_);
        // The level is process-wide and the command tests change it, so it is put back for later
        // tests.
        Diagnostics::SetLogLevel(LogLevel::Info);
        EventSystem::Shutdown();
        Core::Corlib::Shutdown();
        GameThreadQueue::Shutdown();
    }

    // Types a line, waits until the reader has handed it over and begun its next read, then runs the
    // main-thread queue as the frame loop would.
    void TypeLine(const std::string& utf8) {
        // Taken before typing; read afterwards, the count could already include the new read and
        // the wait would then expect one too many.
        int reads = port_.ReadsStarted();
        // The console works in code page 936, so the line is converted from UTF-8 as if typed
        // there.
        port_.Type(Runtime::TextEncoding::Utf8ToCp936(utf8 + "\r\n"));
        ASSERT_TRUE(port_.WaitForReads(reads + 1));
        GameThreadQueue::Update();
    }

    void Start() {
        // A failed ASSERT in this helper leaves only the helper, not the test that called it.
        ScriptConsole::Init();
        ASSERT_TRUE(ScriptConsole::IsRunning());
        ASSERT_TRUE(port_.WaitForReads(1));
        // Waiting for the first read ensures the opening prompt is already written, so it is
        // cleared here and not mistaken for test output.
        port_.ClearWritten();
    }

    bool Logged(const std::string& text) {
        std::lock_guard lock(logMutex_);
        return std::any_of(log_.begin(), log_.end(),
                           [&](const std::string& l) { return l.find(text) != std::string::npos; });
    }

    static void Check(const std::string& chunk) {
        EXPECT_NO_THROW(Core::Lua::ExecuteContent(chunk, "check")) << chunk;
    }

    Terminal::ScriptedConsolePort port_;
    std::mutex logMutex_;
    std::vector<std::string> log_;
    Diagnostics::ListenerId listener_ = 0;
};

} // namespace

TEST_F(ScriptConsoleTest, OpensOnceAndEchoesTheLogInItsColours) {
    Start();
    // The second Init must do nothing, which the single AllocConsole call below confirms.
    ScriptConsole::Init();
    auto calls = port_.Calls();
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "AllocConsole"), 1);
    EXPECT_TRUE(port_.CloseMenuDeleted());

    Diagnostics::LogWarn("careful");
    Diagnostics::LogError("broken");
    Diagnostics::Log("中文");
    auto written = port_.Written();
    ASSERT_EQ(written.size(), 3u);
    EXPECT_EQ(written[0].attribute, ScriptConsole::COLOR_WARNING);
    EXPECT_EQ(written[0].bytes, "careful");
    EXPECT_EQ(written[1].attribute, ScriptConsole::COLOR_ERROR);
    EXPECT_EQ(written[1].bytes, "broken");
    EXPECT_EQ(written[2].attribute, ScriptConsole::COLOR_NORMAL);
    EXPECT_EQ(written[2].bytes, Runtime::TextEncoding::Utf8ToCp936("中文"));
    // The colour is set back after each coloured message, so later output does not inherit it.
    EXPECT_EQ(port_.Attribute(), ScriptConsole::COLOR_NORMAL);
}

TEST_F(ScriptConsoleTest, TypedLinesRunAsLuaOnTheMainThread) {
    Start();
    Core::Lua::ExecuteContent(
        "Console = { Log = function(format, value) printed = format .. '=' .. tostring(value) end }",
        "setup");
    TypeLine("  x = 40 + 2  ");
    Check("assert(x == 42)");
    // The quote marks an expression: 1+1 is evaluated and logged with the format %O, giving
    // "%O=2".
    TypeLine("'1+1");
    Check("assert(printed == '%O=2')");
    TypeLine("s = '中文'");
    Check("assert(s == '中文')");
    TypeLine("   ");
}

TEST_F(ScriptConsoleTest, CommandsAndTheirComplaints) {
    Start();
    struct Case {
        const char* line;
        std::string output;
    };
    // Each complaint is followed by the full help. The two spaces in "--loglevel  error" make an
    // empty argument, so the valid word after it does not help.
    for (const Case& c : {
             Case{"--help", HELP},
             Case{"--loglevel", "Invalid log level\r\n" + HELP},
             Case{"--loglevel loud", "Invalid log level\r\n" + HELP},
             Case{"--packet show now", "Invalid packet command.\r\n" + HELP},
             Case{"--stacktrace", "Invalid stacktrace\r\n" + HELP},
             Case{"--verbose", "Unkown command.\r\n" + HELP},
             Case{"--loglevel  error", "Invalid log level\r\n" + HELP},
         }) {
        // Removes the previous case's output so that the comparison covers one line only.
        port_.ClearWritten();
        TypeLine(c.line);
        // The reader's prompt for the next line comes before the command's own output.
        EXPECT_EQ(port_.WrittenText(), ">" + c.output) << c.line;
    }

    TypeLine("--loglevel warning");
    EXPECT_EQ(Diagnostics::GetLogLevel(), LogLevel::Warning);
    TypeLine("--loglevel none");
    EXPECT_EQ(Diagnostics::GetLogLevel(), LogLevel::None);
    // The level was just set to none, so it is raised again before the remaining commands run.
    Diagnostics::SetLogLevel(LogLevel::Info);
    TypeLine("--stacktrace disable");
    TypeLine("--stacktrace enable");
}

TEST_F(ScriptConsoleTest, PacketCommandSendsTheNetworkDebugEvent) {
    Start();
    int32_t mark = Core::Lua::BeginExecute();
    ASSERT_TRUE(Core::Lua::ExecuteTextInternal(
        "return function(name, on) got = name .. ':' .. tostring(on) end", "l"));
    // The function must be taken off the Lua stack before EndExecute; the shared pointer then
    // keeps it for the event system.
    auto listener = Core::Lua::GetMixed<std::shared_ptr<Core::LuaFunction>>(Core::Lua::GetTop());
    Core::Lua::EndExecute(mark);
    EventSystem::SetListener(listener);

    TypeLine("--packet show");
    Check("assert(got == 'NETWORK_DEBUG_ENABLE:true')");
    TypeLine("--packet hide");
    Check("assert(got == 'NETWORK_DEBUG_ENABLE:false')");
}

TEST_F(ScriptConsoleTest, ClearFillsTheScreenAndPromptsAgain) {
    Start();
    TypeLine("--clear");
    auto calls = port_.Calls();
    // Both fills cover the same 2000 cells from the top left corner, one for the colours and one
    // with character 32, a space; the cursor then goes back to that corner.
    EXPECT_NE(std::find(calls.begin(), calls.end(), "FillConsoleOutputAttribute 0 2000 0,0"), calls.end());
    EXPECT_NE(std::find(calls.begin(), calls.end(), "FillConsoleOutputCharacter 32 2000 0,0"), calls.end());
    EXPECT_NE(std::find(calls.begin(), calls.end(), "SetConsoleCursorPosition 0,0"), calls.end());
    EXPECT_EQ(port_.WrittenText(), ">");
}

TEST_F(ScriptConsoleTest, ReadErrorsAreReportedOrEndTheReader) {
    Start();
    int reads = port_.ReadsStarted();
    // An ordinary read error is logged with its code and the reader carries on, which the wait for
    // one more read shows.
    port_.FailNextRead(31);
    ASSERT_TRUE(port_.WaitForReads(reads + 1));
    EXPECT_TRUE(Logged("Console daemon receive an exception."));
    EXPECT_TRUE(Logged("Console daemon receive a error. code=31"));

    // A broken pipe ends the reader quietly; the console stays open until shut down.
    port_.FailNextRead(233);
    // Shutdown must still release the console and its handles when the reader has been told to end
    // by itself.
    ScriptConsole::Shutdown();
    EXPECT_FALSE(port_.Allocated());
    EXPECT_EQ(port_.OpenHandles(), 0);
}

TEST_F(ScriptConsoleTest, FailedStartupIsReportedAndReleasesWhatItOpened) {
    port_.FailAlloc(true);
    ScriptConsole::Init();
    EXPECT_FALSE(ScriptConsole::IsRunning());
    EXPECT_TRUE(Logged("Script console startup failed."));
    EXPECT_EQ(port_.OpenHandles(), 0);
    // A failed start must leave no log listener behind, so this message reaches the log but not
    // the port.
    Diagnostics::Log("not echoed");
    EXPECT_EQ(port_.WrittenText(), "");
}
