#pragma once

#include "Foundation/ChildProcess.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Orrin {

// Starts child processes, without a shell and without a window. Arguments go to the child as an argument
// vector: the array forms pass each element as one argument, and the text forms split the text as a
// command line (white space separates, double quotes group, a backslash escapes a quote); nothing in
// the text is ever interpreted by a shell.
class Cmd {
public:
    using OnLine = ChildProcess::OnLine;
    using OnExit = ChildProcess::OnExit;
    using Arguments = std::vector<std::string>;

    Cmd() = delete;

    // The started process, or null after logging the failure at Error.
    static std::unique_ptr<ChildProcess> Open(const std::string& workingDirectory, const std::string& path,
                                              OnExit onExit, bool redirectInput, OnLine onOutput,
                                              OnLine onError, std::string_view arguments);
    static std::unique_ptr<ChildProcess> Open(const std::string& workingDirectory, const std::string& path,
                                              OnExit onExit, bool redirectInput, OnLine onOutput,
                                              OnLine onError, const Arguments& arguments);
    // In GetWorkingDirectory(path).
    static std::unique_ptr<ChildProcess> Open(const std::string& path, OnExit onExit, bool redirectInput,
                                              OnLine onOutput, OnLine onError, std::string_view arguments);
    static std::unique_ptr<ChildProcess> Open(const std::string& path, OnExit onExit, bool redirectInput,
                                              OnLine onOutput, OnLine onError, const Arguments& arguments);

    // Runs the child to its end and returns its exit code; every output line has been delivered by then.
    // A child that cannot be started is logged as by Open and raises.
    static int Execute(const std::string& workingDirectory, const std::string& path, bool redirectInput,
                       OnLine onOutput, OnLine onError, std::string_view arguments);
    static int Execute(const std::string& workingDirectory, const std::string& path, bool redirectInput,
                       OnLine onOutput, OnLine onError, const Arguments& arguments);
    // In GetWorkingDirectory(path); the text form first logs "args={0}" at Info.
    static int Execute(const std::string& path, bool redirectInput, OnLine onOutput, OnLine onError,
                       std::string_view arguments);
    static int Execute(const std::string& path, bool redirectInput, OnLine onOutput, OnLine onError,
                       const Arguments& arguments);

    // The executable's directory, or the current directory when the path has none.
    static std::string GetWorkingDirectory(const std::string& path);

    // The argument vector of a command-line text.
    static Arguments SplitArguments(std::string_view arguments);

private:
    static std::unique_ptr<ChildProcess> Start(const std::string& workingDirectory, const std::string& path,
                                               OnExit onExit, bool redirectInput, OnLine onOutput,
                                               OnLine onError, const Arguments& arguments,
                                               std::string_view argumentText);
    static int Run(const std::string& workingDirectory, const std::string& path, bool redirectInput,
                   OnLine onOutput, OnLine onError, const Arguments& arguments,
                   std::string_view argumentText);
};

} // namespace Orrin
