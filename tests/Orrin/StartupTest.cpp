/*
 * Starts the real program and judges it by exit code and output: 0 for a game that ran and quit, 1
 * for a start-up or an input script that failed, 2 for refused arguments. Tests that need a
 * package build a fresh Game, change its files, its server or the argument list, and then call
 * RunOrrin, so no case meets the data directory of another. Console tests feed lines through
 * standard input or an input script and look for the answers in the merged output.
 */
#include "OrrinRun.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>

using namespace OrrinRun;
namespace fs = std::filesystem;

namespace {

struct FailureCase {
    const char* name;
    // Called after the package and the default arguments exist and before the run, so a case can
    // spoil either of them.
    std::function<void(Game&, std::vector<std::string>&)> setUp;
    const char* lastLine; // a part of the last line printed
};

} // namespace

// A start-up that cannot go on ends at once with its cause as the last line, even when no frame limit
// would end the run.
TEST(OrrinStartup, FailuresEndTheRunWithTheirCause) {
    const FailureCase cases[] = {
        {"no entry script",
         [](Game& g, auto&) { fs::remove(g.PackageDir() / "assets/assets/script/main.lua"); },
         "failed execute file(/script/main.lua)"},
        {"syntax error", [](Game& g, auto&) { g.Write("script/main.lua", "local function (\n"); },
         "failed execute file(/script/main.lua)"},
        {"no functions", [](Game& g, auto&) { g.Write("script/main.lua", "return\n"); },
         "The entry script returned no awake function"},
        {"not a function", [](Game& g, auto&) { g.Write("script/main.lua", "return 42\n"); },
         "Assert failed"},
        {"unknown routine",
         [](Game& g, auto&) {
             // Written in full because WriteAppJson always adds its own "routine", which is the
             // field this case has to change.
             g.Write("app.json", R"({"version":"1.0.0","release_version":"r1","routine":"elsewhere",)"
                                 R"("server_config_url":")" +
                                     g.server_.Url("/server.json") + "\"}");
         },
         "routine=elsewhere"},
        {"no start-up window",
         [](Game& g, auto&) {
             // Still valid JSON, only without assets, so the run fails for want of the window and
             // not while parsing.
             std::ofstream(g.PackageDir() / "Resources/bundle.json") << R"({"name":"builtin","assets":{}})";
         },
         "PrepareWindow"},
        {"a box nobody can answer",
         [](Game& g, std::vector<std::string>& args) {
             // The broken notice raises an error box, and without "--yes" nothing presses its
             // button, so the run has to end by itself.
             g.server_.Serve("/notice.json", "not json");
             std::erase(args, std::string("--yes"));
         },
         "下载文件失败. 路径:"},
        {"a notice nobody confirms",
         [](Game&, std::vector<std::string>& args) { std::erase(args, std::string("--yes")); },
         "the start-up waits at the notice"},
        {"data directory cannot be made",
         [](Game& g, std::vector<std::string>& args) {
             // A regular file stands where a parent directory is needed, so creating the directory
             // fails whatever the user's permissions. Index 3 is the value of "--data-dir".
             std::ofstream(g.Root() / "a-file") << "x";
             args[3] = (g.Root() / "a-file/data").string();
         },
         "cannot be created"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Game game;
        std::vector<std::string> args = game.RunArguments();
        c.setUp(game, args);
        // The default arguments set no frame limit, so a start-up that hung would be killed after
        // 30 s and show up as exit code -1 instead of 1.
        Result result = RunOrrin(args, {.timeoutSeconds = 30});
        EXPECT_EQ(result.exitCode, 1) << result.output;
        EXPECT_NE(result.LastLine().find(c.lastLine), std::string::npos) << result.output;
        // rfind with position 0 can match only at the very start, so this checks the prefix
        // without searching the line.
        EXPECT_EQ(result.LastLine().rfind("orrin: ", 0), 0u) << result.LastLine();
    }
}

TEST(OrrinStartup, AGoodStartRunsTheGameAndSaysSo) {
    Game game;
    // With a frame count of 0 nothing outside ends the run: exit code 0 depends on the entry
    // script calling Application.Quit in its fifth update.
    Result result = RunOrrin(game.RunArguments());
    EXPECT_EQ(result.exitCode, 0) << result.output;
    EXPECT_TRUE(result.Contains("game: version 1.0.0")) << result.output;
    EXPECT_EQ(result.LastLine(), "orrin: the game ran and quit");
}

TEST(OrrinStartup, TheVersionAndBadArguments) {
    Result version = RunOrrin({"--version"});
    EXPECT_EQ(version.exitCode, 0);
    // Only the prefix is compared, so the test holds when the version number changes.
    EXPECT_EQ(version.LastLine().rfind("orrin ", 0), 0u) << version.output;

    const std::vector<std::vector<std::string>> bad = {
        {},
        {"run"},
        {"run", "x", "--frames", "-1"},
        {"run", "x", "--fps", "0"},
        {"run", "x", "--fps", "30", "--fixed-step", "0.1"},
        {"run", "x", "--network", "wifi"},
        {"run", "x", "--unknown"},
    };
    for (const auto& args : bad) {
        Result result = RunOrrin(args);
        // Code 2 sets refused arguments apart from a start-up that failed, which gives 1.
        EXPECT_EQ(result.exitCode, 2) << result.output;
    }
}

// Away from a local-area network the size of the patches is confirmed before they download.
TEST(OrrinStartup, TheNetworkOptionDecidesTheSizeConfirmation) {
    struct Case {
        const char* network;
        bool asks;
    };
    for (const Case& c : {Case{"local", false}, Case{"carrier", true}, Case{"none", true}}) {
        SCOPED_TRACE(c.network);
        Game game;
        // Without a patch on offer there would be no download size to confirm.
        game.OfferPatch();
        std::vector<std::string> args = game.RunArguments();
        args.insert(args.end(), {"--network", c.network});
        Result result = RunOrrin(args);
        EXPECT_EQ(result.exitCode, 0) << result.output;
        // The default arguments hold "--yes", so the question is answered where it appears and all
        // three runs reach 1.0.1; they differ only in whether it was printed.
        EXPECT_EQ(result.Contains("确认在非WIFI环境下更新吗?"), c.asks) << result.output;
        EXPECT_TRUE(result.Contains("game: version 1.0.1")) << result.output;
    }
}

// The developer console on the terminal: typed Lua runs in the game, and the console's commands answer.
TEST(OrrinStartup, TheConsoleRunsTypedLinesInTheGame) {
    Game game;
    std::vector<std::string> args = game.RunArguments();
    args.push_back("--console");
    // The lines are Lua code, a command that prints the usage, and a command without its argument,
    // which is answered with "Invalid log level". They are written to the pipe up front and have
    // to be handled before the game quits in its fifth update.
    Result result = RunOrrin(args, {.input = "print('typed: ' .. (6 * 7))\n--help\n--loglevel\n"});
    EXPECT_EQ(result.exitCode, 0) << result.output;
    EXPECT_TRUE(result.Contains("typed: 42")) << result.output;
    EXPECT_TRUE(result.Contains("usage: [--help] [--clear] [--packet arg] [--loglevel arg]"))
        << result.output;
    EXPECT_TRUE(result.Contains("Invalid log level")) << result.output;
}

// An input script's console lines reach an initialised console, and what it answers is shown.
TEST(OrrinStartup, InputScriptConsoleLinesReachTheConsole) {
    Game game;
    // The quote rule prints through the scripts' own Console.Log, which the first line makes.
    std::ofstream(game.Root() / "input.txt")
        << "1 console Console = { Log = function(f, v) print('console log: ' .. tostring(v)) end }\n"
           "2 console --help\n"
           "3 console 'tostring(6 * 7) .. ' from the quote rule'\n"
           "4 console print('typed: ' .. (6 * 7))\n";
    std::vector<std::string> args = game.RunArguments();
    args.insert(args.end(), {"--input", (game.Root() / "input.txt").string()});
    Result result = RunOrrin(args);
    EXPECT_EQ(result.exitCode, 0) << result.output;
    EXPECT_FALSE(result.Contains("Assert failed")) << result.output;
    EXPECT_TRUE(result.Contains("[console] usage: [--help] [--clear] [--packet arg] [--loglevel arg]"))
        << result.output;
    // What follows the leading quote is evaluated as the expression tostring(6 * 7) .. ' from the
    // quote rule', and its value arrives as the second argument of the script's Log.
    EXPECT_TRUE(result.Contains("console log: 42 from the quote rule")) << result.output;
    EXPECT_TRUE(result.Contains("typed: 42")) << result.output;
}

// Key names of several words are read whole; an unknown one is refused with its line.
TEST(OrrinStartup, InputScriptKeyNames) {
    struct Case {
        const char* line;
        bool accepted;
    };
    // The refused lines fail at different words: "left banana" starts like a real key but is none,
    // while "left alt" is known and "sideways" is no direction.
    for (const Case& c : {Case{"3 key left alt down", true}, Case{"4 key right shift up", true},
                          Case{"5 key space down", true}, Case{"6 key left banana down", false},
                          Case{"7 key left alt sideways", false}}) {
        SCOPED_TRACE(c.line);
        Game game;
        std::ofstream(game.Root() / "input.txt") << c.line << "\n";
        std::vector<std::string> args = game.RunArguments();
        args.insert(args.end(), {"--input", (game.Root() / "input.txt").string()});
        Result result = RunOrrin(args);
        EXPECT_EQ(result.exitCode, c.accepted ? 0 : 1) << result.output;
        // The 1 is the line's place in the file, where each case is the only line, and not the
        // number the line begins with.
        EXPECT_EQ(result.Contains("input.txt:1:"), !c.accepted) << result.output;
    }
}
