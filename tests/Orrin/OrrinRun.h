#pragma once

#include "TempDirectory.h"

#include <httplib.h>

#include <filesystem>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace OrrinRun {

// What one run of the real program gave.
struct Result {
    int exitCode = -1;  // -1 when it had to be killed
    std::string output; // standard output and standard error, as they came
    std::string LastLine() const;
    bool Contains(const std::string& text) const { return output.find(text) != std::string::npos; }
};

struct RunOptions {
    std::optional<long> fileSizeLimit; // the largest file the program may write, in bytes
    std::optional<std::string> input;  // standard input; none leaves it empty
    int timeoutSeconds = 60;
};

// Runs the orrin binary with `arguments` and waits for it to end.
Result RunOrrin(const std::vector<std::string>& arguments, const RunOptions& options = {});

// Reads a whole file; empty when it is missing.
std::string ReadFile(const std::filesystem::path& path);
// Runs a shell command in `directory`; true when it succeeded.
bool Shell(const std::filesystem::path& directory, const std::string& command);

// A resource server on 127.0.0.1 that answers the paths it was given.
class Server {
public:
    Server();
    ~Server();
    std::string Url(const std::string& path) const;
    void Serve(const std::string& path, std::string body);

private:
    httplib::Server server_;
    std::thread thread_;
    int port_ = 0;
    std::mutex mutex_;
    std::map<std::string, std::string> routes_;
};

// A game's package in a temporary directory, its server, and a data directory for the runs: version
// 1.0.0 of a game whose entry script says which version it is and requires a module of its own.
class Game {
public:
    Game();

    std::filesystem::path Root() const { return temp_.Path(); }
    std::filesystem::path PackageDir() const { return Root() / "package"; }
    std::filesystem::path DataDir() const { return Root() / "data"; }
    std::filesystem::path Installed(const std::string& relative) const;
    // A file of the package, under "assets/assets".
    void Write(const std::string& relative, const std::string& content) const;
    void WriteAppJson(const std::string& fields) const;
    // The scripts of `version`: the entry script prints "game: version <v>", and "game/tag.lua" is padded
    // to `padding` bytes so that file sizes can be steered.
    static std::map<std::string, std::string> Scripts(const std::string& version, size_t padding = 0);
    // Offers a patch from 1.0.0 to 1.0.1 that carries the scripts of 1.0.1.
    void OfferPatch();
    // The arguments of a run of the package that answers the window and stops after `frames`; with 0
    // the run goes on until the game quits, which it does five frames after it started.
    std::vector<std::string> RunArguments(int frames = 0) const;

    TempDirectory temp_;
    Server server_;
};

} // namespace OrrinRun
