#pragma once

#include "Engine/Core/LogType.h"

#include <exception>
#include <functional>
#include <string>
#include <string_view>

namespace Engine {

// The engine's log. Every message goes to the log-message listeners (the hook crash reporting and the
// system's diagnostics attach to) and, unless turned off, to standard error. Safe from any thread;
// listeners run on the thread that logs.
class Debug {
public:
    // condition (the message), stack trace text, severity.
    using LogCallback = std::function<void(const std::string&, const std::string&, LogType)>;

    static void Log(std::string_view message);
    static void LogWarning(std::string_view message);
    static void LogError(std::string_view message);
    static void LogAssertion(std::string_view message);
    // Logs the message as an assertion when the condition is false.
    static void Assert(bool condition, std::string_view message = "Assertion failed");
    // The condition is "<exception type>: <message>", the stack trace the exception's own.
    static void LogException(const std::exception& e);
    static void LogException(std::exception_ptr e);
    // Any severity with a stack trace given by the caller; an empty trace is passed on empty.
    static void LogFormat(LogType type, std::string_view message, std::string_view stackTrace);

    // Listeners are called in the order they were added, over a snapshot, so one may add or remove
    // listeners while being called. One that throws is reported on standard error and the others still
    // run. A listener that logs is called again for its own message, up to a nesting depth of 8.
    static int AddLogMessageReceived(LogCallback callback);
    static void RemoveLogMessageReceived(int token);

    // Whether messages are also written to standard error (default true).
    static bool get_echo();
    static void set_echo(bool echo);

    // The stack trace the engine attaches to errors and assertions it logs itself: the current stack.
    static std::string ExtractStackTrace();

private:
    static void Dispatch(LogType type, const std::string& condition, const std::string& stackTrace);
};

} // namespace Engine
