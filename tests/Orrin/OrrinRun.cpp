/*
 * Runs the real program as a child process and supplies what it needs: a package on disk, a data
 * directory and a local HTTP server. The Game constructor writes a 1.0.0 package whose app.json
 * points at the server, and OfferPatch later builds a 1.0.1 archive and changes the served version
 * file, so that the next RunOrrin finds an update. The server answers on its own thread, so its
 * routes are guarded by a mutex and may change between runs.
 */
#include "OrrinRun.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace fs = std::filesystem;

namespace OrrinRun {

// Strips the trailing line ends first, so "a\nb\n" gives "b" and not an empty line; text of a
// single line comes back whole.
std::string Result::LastLine() const {
    std::string text = output;
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r'))
        text.pop_back();
    size_t newline = text.rfind('\n');
    return newline == std::string::npos ? text : text.substr(newline + 1);
}

Result RunOrrin(const std::vector<std::string>& arguments, const RunOptions& options) {
    int out[2];
    int in[2];
    // Close-on-exec drops the original descriptors in the child, while the copies made by dup2
    // stay open. A child that kept the write end of its own input would never see that input end.
    if (pipe2(out, O_CLOEXEC) != 0 || pipe2(in, O_CLOEXEC) != 0)
        return {};
    std::vector<std::string> words = {ORRIN_BINARY};
    words.insert(words.end(), arguments.begin(), arguments.end());
    // The pointers refer into `words`, which must not change from here on. The list is built
    // before the fork because allocating is not allowed in the child.
    std::vector<char*> argv;
    for (auto& word : words)
        argv.push_back(word.data());
    argv.push_back(nullptr);

    pid_t pid = fork();
    if (pid == 0) {
        // Only async-signal-safe calls until exec: the test process has threads.
        dup2(in[0], STDIN_FILENO);
        dup2(out[1], STDOUT_FILENO);
        dup2(out[1], STDERR_FILENO);
        // Tests whether a limit was given, not its value: a limit of 0 is a real one, under which
        // no file can grow at all.
        if (options.fileSizeLimit) {
            // A write past the limit then fails as on a full disk, instead of killing the program.
            signal(SIGXFSZ, SIG_IGN);
            rlimit limit{static_cast<rlim_t>(*options.fileSizeLimit),
                         static_cast<rlim_t>(*options.fileSizeLimit)};
            setrlimit(RLIMIT_FSIZE, &limit);
        }
        execv(argv[0], argv.data());
        // Reached only if exec failed. _exit skips the exit handlers and stream buffers copied
        // from the test process.
        _exit(127);
    }
    // The parent must give up its copy of the write end, or the read below would never report the
    // end of the output.
    close(out[1]);
    close(in[0]);
    if (options.input) {
        // Small inputs fit the pipe; the program reads them as it goes.
        ssize_t ignored = write(in[1], options.input->data(), options.input->size());
        (void)ignored;
    }
    // Closing marks the end of the input; with no input given, the program reads an empty one at
    // once.
    close(in[1]);

    Result result;
    // One deadline covers the whole run, so a program that keeps printing is stopped as well as a
    // silent one.
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(options.timeoutSeconds);
    bool killed = false;
    char buffer[65536];
    for (;;) {
        auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline -
                                                                          std::chrono::steady_clock::now());
        if (left.count() <= 0) {
            kill(pid, SIGKILL);
            killed = true;
            break;
        }
        pollfd fd{out[0], POLLIN, 0};
        // A timeout or an interrupting signal only leads back to the deadline check above.
        if (poll(&fd, 1, static_cast<int>(left.count())) <= 0)
            continue;
        ssize_t n = read(out[0], buffer, sizeof buffer);
        if (n <= 0)
            break;
        result.output.append(buffer, static_cast<size_t>(n));
    }
    close(out[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    // A program that dies of a signal by itself also gives -1, since it left no exit code.
    result.exitCode = !killed && WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return result;
}

std::string ReadFile(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

bool Shell(const fs::path& directory, const std::string& command) {
    std::string line = "cd '" + directory.string() + "' && " + command;
    return std::system(line.c_str()) == 0;
}

Server::Server() {
    // The port is bound before the thread starts, so Url is right as soon as the constructor
    // returns.
    port_ = server_.bind_to_any_port("127.0.0.1");
    server_.Get(R"(/(.*))", [this](const httplib::Request& request, httplib::Response& response) {
        // Requests are handled on the HTTP library's threads while the test may be calling Serve.
        std::lock_guard lock(mutex_);
        auto it = routes_.find(request.path);
        if (it == routes_.end()) {
            response.status = 404;
            return;
        }
        response.set_content(it->second, "application/octet-stream");
    });
    thread_ = std::thread([this] { server_.listen_after_bind(); });
}

Server::~Server() {
    // Stopping comes first: it makes the listening call return, without which the join would wait
    // for ever.
    server_.stop();
    thread_.join();
}

std::string Server::Url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(port_) + path;
}

void Server::Serve(const std::string& path, std::string body) {
    std::lock_guard lock(mutex_);
    routes_[path] = std::move(body);
}

Game::Game() {
    fs::create_directories(PackageDir() / "Resources");
    fs::copy_file(fs::path(ORRIN_SOURCE_DIR) / "examples/demo/package/Resources/bundle.json",
                  PackageDir() / "Resources/bundle.json");
    WriteAppJson(R"("version":"1.0.0","release_version":"r1")");
    Write("asset.json", R"({"bundles":{},"assets":{}})");
    for (const auto& [path, text] : Scripts("1.0.0"))
        Write("script/" + path, text);
    // The addresses form a chain: app.json names server.json, which names the resource root
    // holding version.json and the patches, and the address of the notice.
    server_.Serve("/server.json", R"({"res_server_url":")" + server_.Url("/res") + R"(","notice_url":")" +
                                      server_.Url("/notice.json") +
                                      R"(","game_ip":"127.0.0.1","game_port":7000})");
    server_.Serve("/notice.json", R"({"content":"welcome"})");
    // The latest version equals the package's, so there is nothing to patch until OfferPatch
    // replaces this answer.
    server_.Serve("/res/version.json", R"({"latest_version":"1.0.0"})");
}

fs::path Game::Installed(const std::string& relative) const {
    return DataDir() / "local/assets" / relative;
}

void Game::Write(const std::string& relative, const std::string& content) const {
    fs::path file = PackageDir() / "assets/assets" / relative;
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << content;
}

// `fields` comes without braces and must not be empty, as a comma follows it: "version":"1.0.0"
// becomes {"version":"1.0.0","routine":"quorvel",...}.
void Game::WriteAppJson(const std::string& fields) const {
    Write("app.json", "{" + fields + R"(,"routine":"quorvel","server_config_url":")" +
                          server_.Url("/server.json") + "\"}");
}

std::map<std::string, std::string> Game::Scripts(const std::string& version, size_t padding) {
    // Letters that do not compress away, so the archives grow with the padding.
    std::string filler;
    // A fixed seed gives the same letters in each run. The upper bits are used because the low
    // bits of such a generator repeat quickly; the first letter is 'a', since 12345 >> 16 is 0.
    // Unsigned overflow simply wraps.
    for (uint32_t x = 12345; filler.size() < padding; x = x * 1103515245u + 12345u)
        filler += static_cast<char>('a' + (x >> 16) % 26);
    return {
        {"main.lua",
         "local tag = require(\"game.tag\")\n"

         "local function awake() print(\"game: version \" .. tag.version) end\n"
         "local function destroy() print(\"game: destroy\") end\n"
         "local frames = 0\n"
         "local function update() frames = frames + 1 if frames == 5 then Application.Quit() end end\n"
         "return awake, destroy, update, nil, nil, nil, nil\n"},
        {"game/tag.lua", "return { version = \"" + version + "\", filler = \"" + filler + "\" }\n"},
    };
}

void Game::OfferPatch() {
    fs::path stage = Root() / "patch";
    // Clears what an earlier call staged, so that the archive holds only the files written below.
    fs::remove_all(stage);
    for (const auto& [path, text] : Scripts("1.0.1", 6000)) {
        fs::create_directories((stage / "script" / path).parent_path());
        std::ofstream(stage / "script" / path, std::ios::binary) << text;
    }
    std::ofstream(stage / "asset.json") << R"({"bundles":{},"assets":{}})";
    // Zipped from inside the stage, so entry names start at "script/". The zip is then wrapped in
    // LZMA, and that outer file is the one served.
    Shell(stage, "zip -q -r -X ../patch.zip . && xz --format=lzma --stdout ../patch.zip > ../patch.lzma");
    std::string archive = ReadFile(Root() / "patch.lzma");
    Shell(temp_.Path(), "md5sum patch.lzma | cut -c1-32 > patch.md5");
    std::string md5 = ReadFile(Root() / "patch.md5").substr(0, 32);
    server_.Serve("/res/patch_1_0_0_to_1_0_1", archive);
    // The entry is keyed by the version to patch from and reads "target|md5|size", both values
    // taken from the LZMA file. It is published after the archive, so the announced file can
    // already be fetched.
    server_.Serve("/res/version.json", R"({"latest_version":"1.0.1","1.0.0":"1.0.1|)" + md5 + "|" +
                                           std::to_string(archive.size()) + "\"}");
}

std::vector<std::string> Game::RunArguments(int frames) const {
    // Tests replace the package at index 1 and the data directory at index 3, and erase "--yes" by
    // its text, so the order here matters to them.
    return {
        "run",      PackageDir().string(), "--data-dir", DataDir().string(), "--yes", "--fixed-step", "0.02",
        "--frames", std::to_string(frames)};
}

} // namespace OrrinRun
