#pragma once

#include "Runtime/Format.h"

#include <cstdint>
#include <exception>
#include <functional>
#include <string>
#include <string_view>

namespace Orrin {

// The host's own log levels; a message below the current level is dropped.
enum class LogLevel : int32_t {
    Info = 0,
    Warning = 1,
    Error = 2,
    None = 3,
};

// The single road for log output, assertions, raised failures and exception reports. Usable from any
// thread: listeners run on the thread that logged.
class Diagnostics {
public:
    using LogMessageReceived = std::function<void(LogLevel logLevel, const std::string& message)>;
    using ListenerId = uint64_t;

    Diagnostics() = delete;

    static void SetLogLevel(LogLevel logLevel) noexcept;
    static LogLevel GetLogLevel() noexcept;

    // Listeners hear every message that passes the level, in the order they were added. The id removes
    // that one registration again.
    static ListenerId AddLogMessageListener(LogMessageReceived listener);
    static void RemoveLogMessageListener(ListenerId id);

    // The text is logged unchanged, braces included.
    static void Log(std::string_view content) { LogInternal(LogLevel::Info, content); }
    static void LogWarn(std::string_view content) { LogInternal(LogLevel::Warning, content); }
    static void LogError(std::string_view content) { LogInternal(LogLevel::Error, content); }

    // Positional placeholders ("{0}"); the text is formatted before the level test.
    template <class... Args>
    requires(sizeof...(Args) > 0) static void Log(std::string_view format, const Args&... args) {
        LogInternal(LogLevel::Info, Runtime::Format(format, args...));
    }
    template <class... Args>
    requires(sizeof...(Args) > 0) static void LogWarn(std::string_view format, const Args&... args) {
        LogInternal(LogLevel::Warning, Runtime::Format(format, args...));
    }
    template <class... Args>
    requires(sizeof...(Args) > 0) static void LogError(std::string_view format, const Args&... args) {
        LogInternal(LogLevel::Error, Runtime::Format(format, args...));
    }

    // Throws a Runtime::Exception "Assert failed" when the condition is false.
    static void Assert(bool condition);
    // The arguments are formatted only when the condition is false; without arguments the text is still a
    // format (placeholders raise, "{{" is a brace).
    static void Assert(bool condition, std::string_view format) {
        if (!condition)
            RaiseException(Runtime::Format(format));
    }
    template <class... Args>
    requires(sizeof...(Args) > 0) static void Assert(bool condition, std::string_view format,
                                                     const Args&... args) {
        if (!condition)
            RaiseException(Runtime::Format(format, args...));
    }

    // Throws a Runtime::Exception carrying the text unchanged.
    [[noreturn]] static void RaiseException(std::string_view content);
    template <class... Args>
    requires(sizeof...(Args) > 0)
        [[noreturn]] static void RaiseException(std::string_view format, const Args&... args) {
        RaiseException(Runtime::Format(format, args...));
    }

    // Logs at Error where an exception was caught (the origin defaults to "??"). An exception that wraps
    // another is reported by the inner one, one level deep. Never rethrows.
    static void ReportException(const std::exception& e, std::string_view content = "??");
    static void ReportException(std::exception_ptr e, std::string_view content = "??");
    template <class... Args>
    requires(sizeof...(Args) > 0) static void ReportException(const std::exception& e,
                                                              std::string_view format, const Args&... args) {
        ReportException(e, std::string_view(Runtime::Format(format, args...)));
    }

    // The calling thread's stack, one trimmed frame a line each ending in "\n", without the frames of the
    // extraction and of Diagnostics. Never throws: a failure is logged as a warning and gives "".
    static std::string ExtractStackTrace();
    // The filtering step of ExtractStackTrace on a given raw stack text.
    static std::string FilterStackTrace(std::string_view rawStackTrace);

    // The message and stack text of an exception as the reports print them: Runtime::Exception's own,
    // what() and "" for any other.
    static std::string MessageOf(const std::exception& e);
    static std::string StackTraceOf(const std::exception& e);

private:
    static void LogInternal(LogLevel logLevel, std::string_view content);
};

} // namespace Orrin
