/*
 * Turns start requests into running ChildProcess objects, or into exit codes for callers that want
 * to wait. The overloads that take only a path derive the directory and forward to the ones that
 * take both; from there Open ends in Start and Execute in Run, which itself launches through
 * Start. Arguments travel twice: as the vector the child receives and as a text used for the
 * failure log. No state is kept between calls.
 */
#include "Foundation/Cmd.h"

#include "Foundation/Diagnostics.h"
#include "Foundation/PathUtil.h"
#include "Runtime/Exception.h"

#include <filesystem>
#include <utility>

namespace Orrin {

namespace {

// Text for the log only. Elements are not quoted, so the two arguments "a b" and "c" read as "a b
// c", and splitting the result again need not give the same vector.
std::string Join(const Cmd::Arguments& arguments) {
    std::string text;
    for (const auto& argument : arguments) {
        if (!text.empty())
            text += ' ';
        text += argument;
    }
    return text;
}

} // namespace

// The one place where a child is created. The constructor of ChildProcess throws when it cannot
// start the child, and the catch turns that into a log entry and a null result. argumentText never
// reaches the child.
std::unique_ptr<ChildProcess> Cmd::Start(const std::string& workingDirectory, const std::string& path,
                                         OnExit onExit, bool redirectInput, OnLine onOutput, OnLine onError,
                                         const Arguments& arguments, std::string_view argumentText) {
    try {
        // The initializers are positional and follow the field order of StartInfo. onOutput and
        // onError have the same type, so swapping them would still compile.
        ChildProcess::StartInfo info{
            workingDirectory, path, arguments, redirectInput, std::move(onOutput), std::move(onError),
            std::move(onExit)};
        return std::make_unique<ChildProcess>(std::move(info));
    } catch (const std::exception& e) {
        Diagnostics::LogError("打开子进程失败. workingDirectory={0}, path={1}, arguments={2}, exception={3}",
                              workingDirectory, path, argumentText, Runtime::FullTextOf(e));
    }
    return nullptr;
}

// With redirectInput the child reads end of file at once; without it the child inherits the host's
// standard input and CloseInput does nothing. No exit callback is passed because the code is
// returned directly.
int Cmd::Run(const std::string& workingDirectory, const std::string& path, bool redirectInput,
             OnLine onOutput, OnLine onError, const Arguments& arguments, std::string_view argumentText) {
    auto process = Start(workingDirectory, path, nullptr, redirectInput, std::move(onOutput),
                         std::move(onError), arguments, argumentText);
    // Start has already logged the cause, so this exception names only the path.
    if (!process)
        throw Runtime::Exception("Cannot start the process '" + path + "'",
                                 Runtime::ExceptionKind::InvalidOperation);
    // A child waiting for input that nobody gives would never finish.
    process->CloseInput();
    // The code is ready once the watcher has drained both streams. Destroying process on return
    // then joins the watcher, so no callback is still running when the caller continues.
    return process->WaitForExit();
}

std::unique_ptr<ChildProcess> Cmd::Open(const std::string& workingDirectory, const std::string& path,
                                        OnExit onExit, bool redirectInput, OnLine onOutput, OnLine onError,
                                        std::string_view arguments) {
    return Start(workingDirectory, path, std::move(onExit), redirectInput, std::move(onOutput),
                 std::move(onError), SplitArguments(arguments), arguments);
}

std::unique_ptr<ChildProcess> Cmd::Open(const std::string& workingDirectory, const std::string& path,
                                        OnExit onExit, bool redirectInput, OnLine onOutput, OnLine onError,
                                        const Arguments& arguments) {
    // The temporary string from Join lives until Start returns, which keeps the view passed to it
    // valid.
    return Start(workingDirectory, path, std::move(onExit), redirectInput, std::move(onOutput),
                 std::move(onError), arguments, Join(arguments));
}

// A relative path still finds its file although the child runs in another directory: ChildProcess
// makes the path absolute before the child changes directory.
std::unique_ptr<ChildProcess> Cmd::Open(const std::string& path, OnExit onExit, bool redirectInput,
                                        OnLine onOutput, OnLine onError, std::string_view arguments) {
    return Open(GetWorkingDirectory(path), path, std::move(onExit), redirectInput, std::move(onOutput),
                std::move(onError), arguments);
}

std::unique_ptr<ChildProcess> Cmd::Open(const std::string& path, OnExit onExit, bool redirectInput,
                                        OnLine onOutput, OnLine onError, const Arguments& arguments) {
    return Open(GetWorkingDirectory(path), path, std::move(onExit), redirectInput, std::move(onOutput),
                std::move(onError), arguments);
}

int Cmd::Execute(const std::string& workingDirectory, const std::string& path, bool redirectInput,
                 OnLine onOutput, OnLine onError, std::string_view arguments) {
    return Run(workingDirectory, path, redirectInput, std::move(onOutput), std::move(onError),
               SplitArguments(arguments), arguments);
}

int Cmd::Execute(const std::string& workingDirectory, const std::string& path, bool redirectInput,
                 OnLine onOutput, OnLine onError, const Arguments& arguments) {
    return Run(workingDirectory, path, redirectInput, std::move(onOutput), std::move(onError), arguments,
               Join(arguments));
}

int Cmd::Execute(const std::string& path, bool redirectInput, OnLine onOutput, OnLine onError,
                 std::string_view arguments) {
    Diagnostics::Log("args={0}", arguments);
    return Execute(GetWorkingDirectory(path), path, redirectInput, std::move(onOutput), std::move(onError),
                   arguments);
}

int Cmd::Execute(const std::string& path, bool redirectInput, OnLine onOutput, OnLine onError,
                 const Arguments& arguments) {
    return Execute(GetWorkingDirectory(path), path, redirectInput, std::move(onOutput), std::move(onError),
                   arguments);
}

std::string Cmd::GetWorkingDirectory(const std::string& path) {
    std::string parent = PathUtil::GetParentPath(path, 1);
    return parent.empty() ? std::filesystem::current_path().string() : parent;
}

// Scans once, building current and pushing it at each unquoted white space. For example, a "b c"
// "" gives three arguments: a, b c and an empty one.
Cmd::Arguments Cmd::SplitArguments(std::string_view text) {
    Arguments arguments;
    std::string current;
    // inArgument is kept apart from current being empty, so that a pair of quotes with nothing
    // between them still yields an argument, while a run of spaces yields none.
    bool inArgument = false, quoted = false;
    for (size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (c == '\\') {
            size_t slashes = 0;
            while (i < text.size() && text[i] == '\\') {
                ++slashes;
                ++i;
            }
            inArgument = true;
            if (i < text.size() && text[i] == '"') {
                // 2n backslashes before a quote are n backslashes and a grouping quote; 2n+1 are n and a
                // literal quote.
                current.append(slashes / 2, '\\');
                // With three backslashes before the quote, one backslash and a literal quote are
                // added and the grouping stays as it was. The index rests on the quote, which the
                // loop's own increment then skips.
                if (slashes % 2 == 1)
                    current += '"';
                else
                    quoted = !quoted;
            } else {
                current.append(slashes, '\\');
                // Backslashes not followed by a quote are literal, as in C:\dir. The inner loop
                // has gone one past the run, so stepping back lets the outer increment land on the
                // next character.
                --i;
            }
        } else if (c == '"') {
            inArgument = true;
            // Quotes only switch grouping and do not end an argument: x="a b"c becomes the single
            // argument x=a bc.
            quoted = !quoted;
        } else if (!quoted && (c == ' ' || c == '\t' || c == '\n' || c == '\r')) {
            if (inArgument)
                arguments.push_back(std::move(current));
            // A moved-from string has an unspecified value, so it is cleared before reuse.
            current.clear();
            inArgument = false;
        } else {
            inArgument = true;
            current += c;
        }
    }
    // The last argument has no white space after it. An unclosed quote also ends here, having
    // taken the rest of the text.
    if (inArgument)
        arguments.push_back(std::move(current));
    return arguments;
}

} // namespace Orrin
