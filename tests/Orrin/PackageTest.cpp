#include "OrrinRun.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

using namespace OrrinRun;
namespace fs = std::filesystem;

// A package that is one zip archive runs as the directory would: the start-up window's template comes
// from inside it, the install copies out of it, and the VM's `require` reads through the archive's mount.
TEST(OrrinPackage, AZipArchiveRunsAsItsDirectoryWould) {
    Game game;
    game.Write("script/main.lua",
               "local installed = require('game.tag')\n"
               "local packaged = require('/data/script/game/tag')\n"
               "local function awake()\n"
               "  print('game: version ' .. installed.version .. ', packaged ' .. packaged.version)\n"
               "end\n"
               "local function update() Application.Quit() end\n"
               "return awake, nil, update, nil, nil, nil, nil\n");
    ASSERT_TRUE(Shell(game.PackageDir(), "zip -q -r -X ../game.zip ."));
    fs::remove_all(game.PackageDir());
    std::vector<std::string> args = game.RunArguments();
    args[1] = (game.Root() / "game.zip").string();

    Result first = RunOrrin(args);
    EXPECT_EQ(first.exitCode, 0) << first.output;
    EXPECT_TRUE(first.Contains("[start-up] 初始化安装包")) << first.output;
    EXPECT_TRUE(first.Contains("game: version 1.0.0, packaged 1.0.0")) << first.output;
    EXPECT_EQ(first.LastLine(), "orrin: the game ran and quit");

    // Patched, the installed scripts move on while the archive's stay as they were.
    game.OfferPatch();
    std::ofstream(game.Root() / "input.txt")
        << "1 console local t = require('/data/script/game/tag') print('from the archive: ' .. t.version)\n";
    args.insert(args.end(), {"--input", (game.Root() / "input.txt").string()});
    Result second = RunOrrin(args);
    EXPECT_EQ(second.exitCode, 0) << second.output;
    EXPECT_FALSE(second.Contains("[start-up] 初始化安装包")) << "installed once";
    EXPECT_TRUE(second.Contains("game: version 1.0.1")) << second.output;
    EXPECT_TRUE(second.Contains("from the archive: 1.0.0")) << second.output;
}

TEST(OrrinPackage, AFileThatIsNotAZipArchiveIsRefused) {
    Game game;
    std::ofstream(game.Root() / "game.zip") << "not an archive";
    std::vector<std::string> args = game.RunArguments();
    args[1] = (game.Root() / "game.zip").string();
    Result result = RunOrrin(args);
    EXPECT_EQ(result.exitCode, 2) << result.output;
    EXPECT_NE(result.LastLine().find("neither a directory with assets/assets nor a zip archive"),
              std::string::npos);
}
