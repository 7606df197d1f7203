#pragma once

#include <sys/types.h>

#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace Orrin {

// A started child process. Redirected output and error arrive line by line, without line ends, on
// reader threads; a null line marks the end of a stream. The exit callback runs after the child has
// exited and both streams have ended. Dropping the handle closes the child's input and waits for it to
// exit; the child is never killed.
class ChildProcess {
public:
    using OnLine = std::function<void(const std::optional<std::string>& line)>;
    using OnExit = std::function<void(int exitCode)>;

    struct StartInfo {
        std::string workingDirectory;
        std::string path;
        std::vector<std::string> arguments;
        bool redirectInput = false;
        OnLine onOutput;
        OnLine onError;
        OnExit onExit;
    };

    // Starts the child without a shell; a failure to start raises Runtime::Exception with the reason.
    explicit ChildProcess(StartInfo info);
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    pid_t Id() const noexcept { return pid_; }
    bool HasExited() const;
    // Waits until the child has exited and every output line has been delivered; returns the exit code
    // (128 + the signal number for a child ended by a signal).
    int WaitForExit();

    // The child's standard input, when redirected; writing after the child has gone raises.
    void WriteInput(std::string_view text);
    void CloseInput();

private:
    void Watch(int outputFd, int errorFd);

    pid_t pid_ = -1;
    int inputFd_ = -1;
    OnExit onExit_;
    OnLine onOutput_;
    OnLine onError_;

    mutable std::mutex mutex_;
    std::condition_variable done_;
    bool finished_ = false;
    int exitCode_ = 0;
    std::thread watcher_;
};

} // namespace Orrin
