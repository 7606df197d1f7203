#include "OrrinRun.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

using namespace OrrinRun;
namespace fs = std::filesystem;

namespace {

const char* INSTALLING = "[start-up] 初始化安装包, 本过程不消耗流量";

} // namespace

// A disk that fills up at any point of the first install or of a patch never breaks the game: the next
// run with room reaches the latest version. The limit is the largest file the run may write, so each
// limit cuts a different file of the install, of the patch's download, decoding or unpacking, or of
// the copy into the installed tree.
TEST(OrrinInstall, AFullDiskAtAnyStepIsRecoveredByTheNextRun) {
    for (long limit : {0L, 30L, 120L, 400L, 1500L, 3000L, 5000L, 6200L, 9000L}) {
        SCOPED_TRACE(limit);
        Game game;
        // Large enough for the install to be cut by the smaller limits as well.
        for (const auto& [path, text] : Game::Scripts("1.0.0", 2500))
            game.Write("script/" + path, text);
        game.OfferPatch();
        Result cut = RunOrrin(game.RunArguments(), {.fileSizeLimit = limit});
        EXPECT_NE(cut.exitCode, -1) << cut.output;

        Result next = RunOrrin(game.RunArguments());
        EXPECT_EQ(next.exitCode, 0) << "the cut run:\n" << cut.output << "\nthe next run:\n" << next.output;
        EXPECT_TRUE(next.Contains("game: version 1.0.1")) << next.output;
        EXPECT_NE(ReadFile(game.Installed("app.json")).find("\"version\":\"1.0.1\""), std::string::npos);
        for (const auto& entry : fs::recursive_directory_iterator(game.DataDir()))
            EXPECT_EQ(entry.path().filename().string().find(".orrin-"), std::string::npos) << entry.path();
    }
}

// An installed app.json that is torn or unreadable is an install cut short, and is installed again.
TEST(OrrinInstall, ATornInstalledAppJsonInstallsAgain) {
    for (const char* torn : {"", "{\"version\":\"1.0", "\x01\x02 not json"}) {
        Game game;
        ASSERT_EQ(RunOrrin(game.RunArguments()).exitCode, 0);
        std::ofstream(game.Installed("app.json"), std::ios::binary) << torn;
        Result again = RunOrrin(game.RunArguments());
        EXPECT_EQ(again.exitCode, 0) << again.output;
        EXPECT_TRUE(again.Contains(INSTALLING)) << again.output;
        EXPECT_FALSE(again.Contains("更新游戏失败.")) << again.output;
        EXPECT_TRUE(again.Contains("game: version 1.0.0")) << again.output;
    }
}

// What a kill during decompression or copying leaves is removed by the next start; other files stay.
TEST(OrrinInstall, AStartRemovesStaleTemporaries) {
    Game game;
    ASSERT_EQ(RunOrrin(game.RunArguments()).exitCode, 0);
    const fs::path download = game.DataDir() / "cache/download";
    fs::create_directories(download / "patch_1_0_0_to_1_0_1_dir/script");
    const fs::path stale[] = {
        download / "patch_1_0_0_to_1_0_1.zip.Ab3dE9",
        download / "patch_1_0_0_to_1_0_1_dir/script/main.lua.orrin-x1Y2z3",
        game.Installed("script/game/tag.lua.orrin-Q9w8E7"),
        game.Installed("app.json.4242.tmp"),
    };
    const fs::path kept[] = {
        download / "patch_1_0_0_to_1_0_1.zip.keep",
        download / "notes.zip.Ab3dE9",
        game.Installed("script/game/Stage.prefab"),
        game.Installed("script/notes.4242.tmp"),
    };
    for (const auto& path : stale)
        std::ofstream(path) << std::string(4096, 'x');
    for (const auto& path : kept)
        std::ofstream(path) << "x";
    Result result = RunOrrin(game.RunArguments());
    EXPECT_EQ(result.exitCode, 0) << result.output;
    for (const auto& path : stale)
        EXPECT_FALSE(fs::exists(path)) << path;
    for (const auto& path : kept)
        EXPECT_TRUE(fs::exists(path)) << path;
}

// The release versions of the package and of the install compare as texts, a missing one included.
TEST(OrrinInstall, TheReleaseVersionDecidesWhetherToInstall) {
    struct Case {
        const char* first;  // the package's app.json fields at the first run
        const char* second; // and at the second
        bool installsAgain;
    };
    const Case cases[] = {
        {R"("version":"1.0.0")", R"("version":"1.0.0")", false},
        {R"("version":"1.0.0","release_version":"r1")", R"("version":"1.0.0","release_version":"r1")", false},
        {R"("version":"1.0.0","release_version":"r1")", R"("version":"1.0.0","release_version":"r2")", true},
        {R"("version":"1.0.0")", R"("version":"1.0.0","release_version":"r1")", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.second);
        Game game;
        game.WriteAppJson(c.first);
        Result first = RunOrrin(game.RunArguments());
        EXPECT_EQ(first.exitCode, 0) << first.output;
        EXPECT_TRUE(first.Contains(INSTALLING));
        game.WriteAppJson(c.second);
        Result second = RunOrrin(game.RunArguments());
        EXPECT_EQ(second.exitCode, 0) << second.output;
        EXPECT_EQ(second.Contains(INSTALLING), c.installsAgain) << second.output;
    }
}
