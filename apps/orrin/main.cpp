// orrin: runs a game's Lua scripts headless.

#include "Runner.h"

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string>

namespace {

const char* USAGE =
    "usage: orrin run <package-dir> [options]\n"
    "\n"
    "Runs the game in <package-dir>, the application's read-only data: \"assets/assets\" (app.json,\n"
    "asset.json, script/, the asset bundles) and \"Resources\" (the built-in templates, PrepareWindow\n"
    "among them). The game is installed from the package and patched from its resource server into the\n"
    "data directory, then its scripts run frame by frame until the game quits or the frame limit.\n"
    "\n"
    "options:\n"
    "  --data-dir DIR   where the installed tree and the cache go\n"
    "                   (default: $XDG_STATE_HOME/orrin/<package name>, or ~/.local/state/orrin/...)\n"
    "  --frames N       stop after N frames; 0 runs until the game quits (default 600)\n"
    "  --fps F          frames per second of the loop, paced in real time (default 60)\n"
    "  --fixed-step S   S seconds of game time per frame, as fast as the machine allows\n"
    "  --yes            answer the start-up window: confirm the notice and every message box\n"
    "  --input FILE     what the user does, by frame: lines \"<frame> <command> [arguments]\" with\n"
    "                   touch <finger> <x> <y> <phase>, key <name> <down|up>, click <object path>,\n"
    "                   console <text>, pause, resume, quit, and the publisher SDK's answers:\n"
    "                   sdk init, sdk login <success|failure>, sdk logout (a script that gives\n"
    "                   the initialisation or login answers takes them over; otherwise the SDK\n"
    "                   initialises as soon as the game listens and every login succeeds)\n"
    "  --help           this text\n"
    "\n"
    "The exit code is 0 when the game started and ran, 1 when the start-up stopped at a message box or\n"
    "the game never started, 2 for bad arguments. Crash reports the game posts are printed.\n";

std::filesystem::path DefaultDataDir(const std::filesystem::path& package) {
    std::string name = std::filesystem::absolute(package).lexically_normal().filename().string();
    if (name.empty())
        name = "game";
    if (const char* state = std::getenv("XDG_STATE_HOME"); state && *state)
        return std::filesystem::path(state) / "orrin" / name;
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::filesystem::path(home) / ".local" / "state" / "orrin" / name;
    return std::filesystem::path(".orrin-data") / name;
}

int Usage(const char* complaint) {
    if (complaint)
        std::fprintf(stderr, "orrin: %s\n", complaint);
    std::fputs(USAGE, complaint ? stderr : stdout);
    return complaint ? 2 : 0;
}

} // namespace

int main(int argc, char** argv) {
    Orrin::Runner::Options options;
    if (argc >= 2 && (std::string(argv[1]) == "--help" || std::string(argv[1]) == "-h"))
        return Usage(nullptr);
    if (argc < 3 || std::string(argv[1]) != "run")
        return Usage("expected: orrin run <package-dir>");
    options.packageDir = argv[2];
    for (int i = 3; i < argc; ++i) {
        std::string arg = argv[i];
        auto value = [&]() -> const char* { return i + 1 < argc ? argv[++i] : nullptr; };
        if (arg == "--help") {
            return Usage(nullptr);
        } else if (arg == "--data-dir") {
            const char* v = value();
            if (!v)
                return Usage("--data-dir needs a directory");
            options.dataDir = v;
        } else if (arg == "--frames") {
            const char* v = value();
            if (!v || (options.frames = std::atoi(v)) < 0)
                return Usage("--frames needs a count of 0 or more");
        } else if (arg == "--fps") {
            const char* v = value();
            if (!v || (options.fps = static_cast<float>(std::atof(v))) <= 0)
                return Usage("--fps needs a positive rate");
        } else if (arg == "--fixed-step") {
            const char* v = value();
            if (!v || (options.fixedStep = static_cast<float>(std::atof(v))) <= 0)
                return Usage("--fixed-step needs a positive number of seconds");
        } else if (arg == "--input") {
            const char* v = value();
            if (!v)
                return Usage("--input needs a file");
            options.inputScript = v;
        } else if (arg == "--yes") {
            options.autoConfirm = true;
        } else {
            return Usage(("unknown option " + arg).c_str());
        }
    }
    if (options.dataDir.empty())
        options.dataDir = DefaultDataDir(options.packageDir);
    try {
        return Orrin::Runner(options).Run();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "orrin: %s\n", e.what());
        return 1;
    }
}
