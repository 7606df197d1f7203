// orrin: runs a game's Lua scripts headless.
//
//   orrin <game-dir> [--data-dir DIR] [--frames N] [--fps F] [--no-auto-confirm]
//
// <game-dir> holds "package", the application's read-only data ("assets/assets" with app.json,
// asset.json and the scripts, and "Resources" with the built-in templates). The installed and patched
// tree goes to the data directory (default: <game-dir>/.orrin-data).

#include "Runner.h"

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string>

int main(int argc, char** argv) {
    Orrin::Runner::Options options;
    bool haveGame = false;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        auto value = [&](const char* name) -> std::string {
            if (i + 1 >= argc) {
                std::fprintf(stderr, "orrin: %s needs a value\n", name);
                std::exit(2);
            }
            return argv[++i];
        };
        if (arg == "--data-dir")
            options.dataDir = value("--data-dir");
        else if (arg == "--frames")
            options.frames = std::atoi(value("--frames").c_str());
        else if (arg == "--fps")
            options.fps = static_cast<float>(std::atof(value("--fps").c_str()));
        else if (arg == "--no-auto-confirm")
            options.autoConfirm = false;
        else if (!haveGame && !arg.empty() && arg[0] != '-') {
            options.gameDir = arg;
            haveGame = true;
        } else {
            std::fprintf(
                stderr,
                "usage: orrin <game-dir> [--data-dir DIR] [--frames N] [--fps F] [--no-auto-confirm]\n");
            return 2;
        }
    }
    if (!haveGame || options.fps <= 0 || options.frames < 0) {
        std::fprintf(stderr,
                     "usage: orrin <game-dir> [--data-dir DIR] [--frames N] [--fps F] [--no-auto-confirm]\n");
        return 2;
    }
    if (options.dataDir.empty())
        options.dataDir = options.gameDir / ".orrin-data";
    try {
        return Orrin::Runner(options).Run();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "orrin: %s\n", e.what());
        return 1;
    }
}
