#include "Foundation/ChildProcess.h"

#include "Foundation/Diagnostics.h"
#include "Foundation/UTF8.h"
#include "Runtime/Exception.h"
#include "Runtime/Format.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <utility>

extern char** environ;

namespace Orrin {

namespace {

[[noreturn]] void ThrowErrno(const std::string& what, int error) {
    auto kind = error == ENOENT ? Runtime::ExceptionKind::FileNotFound : Runtime::ExceptionKind::IO;
    throw Runtime::Exception(Runtime::Format("{0}: {1}", what, std::strerror(error)), kind);
}

// Owns one file descriptor.
class Fd {
public:
    Fd() = default;
    explicit Fd(int fd) : fd_(fd) {}
    ~Fd() { Reset(); }
    Fd(Fd&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}
    Fd& operator=(Fd&& other) noexcept {
        if (this != &other) {
            Reset();
            fd_ = std::exchange(other.fd_, -1);
        }
        return *this;
    }
    int Get() const noexcept { return fd_; }
    int Release() noexcept { return std::exchange(fd_, -1); }
    void Reset() noexcept {
        if (fd_ >= 0)
            ::close(fd_);
        fd_ = -1;
    }

private:
    int fd_ = -1;
};

struct Pipe {
    Fd read, write;
};

Pipe MakePipe() {
    int fds[2];
    if (pipe2(fds, O_CLOEXEC) != 0)
        ThrowErrno("pipe", errno);
    return {Fd(fds[0]), Fd(fds[1])};
}

// The executable as the child will run it. A path with a "/" is taken against the parent's current
// directory, before the child changes to its working directory; a bare name is looked up on PATH.
std::string ResolveExecutable(const std::string& path) {
    if (path.empty())
        ThrowErrno("The executable path is empty", ENOENT);
    if (path.find('/') != std::string::npos)
        return std::filesystem::absolute(path).string();
    const char* env = std::getenv("PATH");
    std::string_view dirs = env ? env : "/usr/local/bin:/usr/bin:/bin";
    while (true) {
        auto colon = dirs.find(':');
        std::string dir(dirs.substr(0, colon));
        std::string candidate = (dir.empty() ? std::string(".") : dir) + "/" + path;
        if (::access(candidate.c_str(), X_OK) == 0)
            return std::filesystem::absolute(candidate).string();
        if (colon == std::string_view::npos)
            break;
        dirs.remove_prefix(colon + 1);
    }
    ThrowErrno("Cannot find the executable '" + path + "'", ENOENT);
}

// The parent ignores SIGPIPE so that writing to the input of a child that has gone fails with EPIPE
// instead of ending the host; the child gets the default disposition back.
void IgnoreSigPipe() {
    static const bool ignored = [] {
        struct sigaction action {};
        action.sa_handler = SIG_IGN;
        sigemptyset(&action.sa_mask);
        return sigaction(SIGPIPE, &action, nullptr) == 0;
    }();
    (void)ignored;
}

// Callbacks run on threads of their own, where an escaping exception would end the process; it is
// reported and the stream goes on.
template <class Callback, class... Args> void Deliver(const Callback& callback, const Args&... args) {
    try {
        callback(args...);
    } catch (const std::exception& e) {
        Diagnostics::ReportException(e, "ChildProcess callback");
    } catch (...) {
        Diagnostics::ReportException(std::current_exception(), "ChildProcess callback");
    }
}

// Reads one stream to its end and hands over each line; "\n", "\r\n" and a lone "\r" end a line.
void ReadLines(Fd fd, const ChildProcess::OnLine& onLine) {
    std::string line;
    bool afterCr = false;
    char buffer[8192];
    while (true) {
        ssize_t n = ::read(fd.Get(), buffer, sizeof buffer);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        for (ssize_t i = 0; i < n; ++i) {
            char c = buffer[i];
            if (afterCr && c == '\n') {
                afterCr = false;
                continue;
            }
            afterCr = false;
            if (c == '\n' || c == '\r') {
                afterCr = c == '\r';
                Deliver(onLine, std::optional<std::string>(UTF8::Sanitize(line)));
                line.clear();
            } else {
                line += c;
            }
        }
    }
    if (!line.empty())
        Deliver(onLine, std::optional<std::string>(UTF8::Sanitize(line)));
    Deliver(onLine, std::optional<std::string>());
}

// posix_spawn's own resources, released on every path.
struct SpawnSetup {
    posix_spawn_file_actions_t actions;
    posix_spawnattr_t attributes;
    SpawnSetup() {
        posix_spawn_file_actions_init(&actions);
        posix_spawnattr_init(&attributes);
    }
    ~SpawnSetup() {
        posix_spawn_file_actions_destroy(&actions);
        posix_spawnattr_destroy(&attributes);
    }
    SpawnSetup(const SpawnSetup&) = delete;
    SpawnSetup& operator=(const SpawnSetup&) = delete;
};

void Check(int error, const char* what) {
    if (error != 0)
        ThrowErrno(what, error);
}

} // namespace

ChildProcess::ChildProcess(StartInfo info)
    : onExit_(std::move(info.onExit)), onOutput_(std::move(info.onOutput)),
      onError_(std::move(info.onError)) {
    IgnoreSigPipe();
    std::string executable = ResolveExecutable(info.path);

    Pipe input, output, error;
    SpawnSetup setup;
    if (info.redirectInput) {
        input = MakePipe();
        Check(posix_spawn_file_actions_adddup2(&setup.actions, input.read.Get(), STDIN_FILENO), "dup2");
    }
    if (onOutput_) {
        output = MakePipe();
        Check(posix_spawn_file_actions_adddup2(&setup.actions, output.write.Get(), STDOUT_FILENO), "dup2");
    }
    if (onError_) {
        error = MakePipe();
        Check(posix_spawn_file_actions_adddup2(&setup.actions, error.write.Get(), STDERR_FILENO), "dup2");
    }
    if (!info.workingDirectory.empty())
        Check(posix_spawn_file_actions_addchdir_np(&setup.actions, info.workingDirectory.c_str()), "chdir");

    sigset_t signals;
    sigemptyset(&signals);
    Check(posix_spawnattr_setsigmask(&setup.attributes, &signals), "sigmask");
    sigaddset(&signals, SIGPIPE);
    Check(posix_spawnattr_setsigdefault(&setup.attributes, &signals), "sigdefault");
    Check(posix_spawnattr_setflags(&setup.attributes, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF),
          "flags");

    std::vector<char*> argv;
    argv.push_back(executable.data());
    for (auto& argument : info.arguments)
        argv.push_back(argument.data());
    argv.push_back(nullptr);

    // glibc reports a failed chdir or exec in the child as the result of posix_spawn.
    int spawnError =
        posix_spawn(&pid_, executable.c_str(), &setup.actions, &setup.attributes, argv.data(), environ);
    if (spawnError != 0) {
        pid_ = -1;
        ThrowErrno(Runtime::Format("Cannot start '{0}' in '{1}'", info.path, info.workingDirectory),
                   spawnError);
    }

    inputFd_ = input.write.Release();
    int outputFd = output.read.Release();
    int errorFd = error.read.Release();
    // The parent's copies of the child's ends close here, so the readers see the end of each stream.
    watcher_ = std::thread([this, outputFd, errorFd] { Watch(outputFd, errorFd); });
}

ChildProcess::~ChildProcess() {
    CloseInput();
    if (watcher_.joinable()) {
        // The last handle may be dropped from inside the exit callback, on the watcher itself.
        if (watcher_.get_id() == std::this_thread::get_id())
            watcher_.detach();
        else
            watcher_.join();
    }
}

void ChildProcess::Watch(int outputFd, int errorFd) {
    std::thread errorReader;
    if (errorFd >= 0)
        errorReader = std::thread([this, errorFd] { ReadLines(Fd(errorFd), onError_); });
    if (outputFd >= 0)
        ReadLines(Fd(outputFd), onOutput_);
    if (errorReader.joinable())
        errorReader.join();

    int status = 0;
    while (::waitpid(pid_, &status, 0) < 0 && errno == EINTR) {
    }
    int code = WIFEXITED(status) ? WEXITSTATUS(status) : WIFSIGNALED(status) ? 128 + WTERMSIG(status) : -1;
    {
        std::lock_guard lock(mutex_);
        exitCode_ = code;
        finished_ = true;
    }
    // The callback may drop the last handle; it runs from the watcher's own copy.
    OnExit onExit = std::move(onExit_);
    done_.notify_all();
    if (onExit)
        Deliver(onExit, code);
}

bool ChildProcess::HasExited() const {
    std::lock_guard lock(mutex_);
    return finished_;
}

int ChildProcess::WaitForExit() {
    std::unique_lock lock(mutex_);
    done_.wait(lock, [this] { return finished_; });
    return exitCode_;
}

void ChildProcess::WriteInput(std::string_view text) {
    std::lock_guard lock(mutex_);
    if (inputFd_ < 0)
        throw Runtime::Exception("The process's standard input is not redirected",
                                 Runtime::ExceptionKind::InvalidOperation);
    while (!text.empty()) {
        ssize_t n = ::write(inputFd_, text.data(), text.size());
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            ThrowErrno("Writing to the process's standard input", errno);
        text.remove_prefix(static_cast<size_t>(n));
    }
}

void ChildProcess::CloseInput() {
    std::lock_guard lock(mutex_);
    if (inputFd_ >= 0)
        ::close(inputFd_);
    inputFd_ = -1;
}

} // namespace Orrin
