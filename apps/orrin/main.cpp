// orrin: runs a game's Lua scripts headless.

#include "Runner.h"

#include <CLI/CLI.hpp>

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <map>
#include <string>

#ifndef ORRIN_VERSION
// The fallback when the build defines no version. A defined one must be a string too, since it is
// appended to one below.
#define ORRIN_VERSION "0"
#endif

namespace {

const char* RUN_DESCRIPTION =
    "Runs the game in <package>, the application's read-only data: a directory, or one zip archive as\n"
    "the device's application package is, holding \"assets/assets\" (app.json, asset.json, script/, the\n"
    "asset bundles) and \"Resources\" (the built-in templates, PrepareWindow among them). The game is\n"
    "installed from the package and patched from its resource server into the data directory, then its\n"
    "scripts run frame by frame until the game quits or the frame limit.";

const char* INPUT_HELP =
    "what the user does, by frame: lines \"<frame> <command> [arguments]\" with touch <finger> <x> <y>\n"
    "<phase>, key <name> <down|up> (a name of several words, such as left alt, is written as it is),\n"
    "click <object path>, console <text>, pause, resume, quit, and the publisher SDK's answers: sdk\n"
    "init, sdk login <success|failure>, sdk logout (a script that gives the initialisation or login\n"
    "answers takes them over; otherwise the SDK initialises as soon as the game listens and every login\n"
    "succeeds)";

const char* EXIT_CODES =
    "\nThe exit code is 0 when the game started and ran, 1 when the start-up stopped at a message box or\n"
    "the game cannot start (the cause is the last line printed), 2 for bad arguments. Crash reports the\n"
    "game posts are printed.";

// Names the data directory after the package, so packages of different names keep apart while two
// of the same name share one. With XDG_STATE_HOME set to /s, the archive games/foo.zip gives
// /s/orrin/foo.
std::filesystem::path DefaultDataDir(const std::filesystem::path& package) {
    std::filesystem::path full = std::filesystem::absolute(package).lexically_normal();
    // A trailing slash leaves the last component empty: "/games/foo/" has no file name, and its
    // parent path "/games/foo" carries the one wanted.
    if (!full.has_filename())
        full = full.parent_path();
    // Only an archive loses its extension. A directory's dot belongs to its name, so the directory
    // foo.v2 keeps it, and foo.v2.zip also becomes foo.v2.
    std::string name = std::filesystem::is_directory(full) ? full.filename().string() : full.stem().string();
    // The root directory, for one, has no name even after the step above.
    if (name.empty())
        name = "game";
    // A variable that is set but empty counts as unset, here and for HOME. With neither, the
    // directory is relative to the working directory.
    if (const char* state = std::getenv("XDG_STATE_HOME"); state && *state)
        return std::filesystem::path(state) / "orrin" / name;
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::filesystem::path(home) / ".local" / "state" / "orrin" / name;
    return std::filesystem::path(".orrin-data") / name;
}

} // namespace

int main(int argc, char** argv) {
    Orrin::Runner::Options options;
    CLI::App app("orrin: runs a game's Lua scripts headless.", "orrin");
    app.set_version_flag("--version", std::string("orrin ") + ORRIN_VERSION);
    app.footer(EXIT_CODES);
    // Starting the program without a subcommand is thus a parse error, which ends with exit code
    // 2.
    app.require_subcommand(1);

    CLI::App* run = app.add_subcommand("run", "runs a game: orrin run <package> [options]");
    run->footer(std::string("\n") + RUN_DESCRIPTION + "\n" + EXIT_CODES);
    // An option given twice takes its last value, so a wrapper's defaults can be overridden after them.
    run->option_defaults()->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
    std::string packageDir;
    std::string dataDir;
    std::string inputScript;
    // Options take over the defaults in force when they are added, so each one has to be added
    // after the policy above is set.
    run->add_option("package", packageDir, "the game's package: a directory or a zip archive")->required();
    run->add_option("--data-dir", dataDir,
                    "where the installed tree and the cache go (default: $XDG_STATE_HOME/orrin/<package "
                    "name>, or ~/.local/state/orrin/...)");
    run->add_option("--frames", options.frames, "stop after N frames; 0 runs until the game quits")
        ->check(CLI::NonNegativeNumber)
        ->capture_default_str();
    // The runner divides by this rate to get the frame time, so zero must be refused here.
    auto* fps = run->add_option("--fps", options.fps, "frames per second of the loop, paced in real time")
                    ->check(CLI::PositiveNumber)
                    ->capture_default_str();
    // Left out, the step stays 0, which the runner reads as "keep to the frame rate". An explicit
    // step turns pacing off, so a rate given beside it would mean nothing.
    run->add_option("--fixed-step", options.fixedStep,
                    "S seconds of game time per frame, as fast as the machine allows")
        ->check(CLI::PositiveNumber)
        ->excludes(fps);
    run->add_flag("--yes", options.autoConfirm,
                  "answer the start-up window: confirm the notice and every message box");
    run->add_option("--input", inputScript, INPUT_HELP)->check(CLI::ExistingFile);
    run->add_flag("--console", options.console,
                  "open the developer console on the terminal: lines typed on standard input run as Lua in "
                  "the game (or are the console's commands, --help among them), and log messages are "
                  "echoed");
    // The names here and in the IsMember check below must agree: one accepted there but absent
    // here would make networks.at throw, outside both try blocks.
    const std::map<std::string, Engine::NetworkReachability> networks = {
        {"local", Engine::NetworkReachability::ReachableViaLocalAreaNetwork},
        {"carrier", Engine::NetworkReachability::ReachableViaCarrierDataNetwork},
        {"none", Engine::NetworkReachability::NotReachable}};
    std::string network = "local";
    run->add_option("--network", network,
                    "the network the device reports: local (a local-area network), carrier (a carrier data "
                    "network: the start-up asks before it downloads patches) or none")
        ->check(CLI::IsMember({"local", "carrier", "none"}))
        ->capture_default_str();

    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        // CLI11 also raises --help and --version as parse errors. app.exit prints what belongs to
        // each and returns 0 for those two; its other codes all become 2.
        return app.exit(e) == 0 ? 0 : 2;
    }
    options.packageDir = packageDir;
    // The default is worked out only after parsing, because it depends on the package.
    options.dataDir = dataDir.empty() ? DefaultDataDir(options.packageDir) : std::filesystem::path(dataDir);
    options.inputScript = inputScript;
    options.network = networks.at(network);
    try {
        return Orrin::Runner(options).Run();
    } catch (const std::exception& e) {
        // What arrives here was thrown out of Run, such as a data directory that cannot be written
        // or a script line that cannot be read. Flushing standard output first keeps the cause the
        // last line printed.
        std::fflush(stdout);
        std::fprintf(stderr, "orrin: %s\n", e.what());
        return 1;
    }
}
