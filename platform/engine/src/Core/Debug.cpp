/*
 * Turns log calls into messages that go to standard error and to registered listeners. The public
 * logging methods build a condition text and, for errors, assertions and exceptions, a stack
 * trace, then meet in Dispatch, which prints first and calls the listeners second. The listener
 * list and token counter are shared by all threads behind one mutex, the echo switch is atomic,
 * and the nesting depth is kept per thread. Listeners run on the thread that logs.
 */
#include "Engine/Core/Debug.h"
#include "Runtime/Exception.h"
#include "Runtime/StackTrace.h"

#include <atomic>
#include <iostream>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

ORRIN_DEFINE_TYPE(Engine::LogType, "LogType", Runtime::TypeKind::Enumeration)

namespace Engine {

namespace {

constexpr int MAX_NESTING = 8;

struct Listener {
    int token;
    // Shared so that the snapshot in Dispatch copies a pointer rather than the function, and a
    // callback removed while it runs stays alive until that dispatch ends.
    std::shared_ptr<const Debug::LogCallback> callback;
};

struct LogState {
    std::mutex mutex;
    std::vector<Listener> listeners;
    int nextToken = 1;
    std::atomic<bool> echo{true};
};

LogState& State() {
    static LogState state;
    return state;
}

// Depth of Dispatch calls on this thread, which grows when a listener itself logs.
thread_local int nesting = 0;

// A Runtime::Exception is titled by its kind, others by a fixed word: std::runtime_error("disk
// full") gives "Exception: disk full".
std::string ExceptionCondition(const std::exception& e) {
    if (auto* re = dynamic_cast<const Runtime::Exception*>(&e))
        return std::string(Runtime::KindName(re->Kind())) + ": " + re->Message();
    return std::string("Exception: ") + e.what();
}

std::string ExceptionStack(const std::exception& e) {
    if (auto* re = dynamic_cast<const Runtime::Exception*>(&e))
        return re->StackTrace();
    return {};
}

} // namespace

const char* LogTypeName(LogType type) {
    switch (type) {
    case LogType::Error:
        return "Error";
    case LogType::Assert:
        return "Assert";
    case LogType::Warning:
        return "Warning";
    case LogType::Log:
        return "Log";
    case LogType::Exception:
        return "Exception";
    }
    return "Unknown";
}

void Debug::Log(std::string_view message) {
    Dispatch(LogType::Log, std::string(message), {});
}

void Debug::LogWarning(std::string_view message) {
    Dispatch(LogType::Warning, std::string(message), {});
}

void Debug::LogError(std::string_view message) {
    Dispatch(LogType::Error, std::string(message), Runtime::CurrentStackTrace(1));
}

void Debug::LogAssertion(std::string_view message) {
    Dispatch(LogType::Assert, std::string(message), Runtime::CurrentStackTrace(1));
}

void Debug::Assert(bool condition, std::string_view message) {
    if (!condition)
        Dispatch(LogType::Assert, std::string(message), Runtime::CurrentStackTrace(1));
}

void Debug::LogException(const std::exception& e) {
    // The trace carried by a Runtime::Exception wins; if there is none, the trace of this call
    // stands in.
    std::string stack = ExceptionStack(e);
    Dispatch(LogType::Exception, ExceptionCondition(e),
             stack.empty() ? Runtime::CurrentStackTrace(1) : stack);
}

void Debug::LogException(std::exception_ptr e) {
    if (!e)
        return;
    try {
        std::rethrow_exception(e);
    } catch (const std::exception& ex) {
        LogException(ex);
    } catch (...) {
        Dispatch(LogType::Exception, "Exception: unknown exception", Runtime::CurrentStackTrace(1));
    }
}

void Debug::LogFormat(LogType type, std::string_view message, std::string_view stackTrace) {
    Dispatch(type, std::string(message), std::string(stackTrace));
}

int Debug::AddLogMessageReceived(LogCallback callback) {
    auto& state = State();
    std::lock_guard lock(state.mutex);
    int token = state.nextToken++;
    state.listeners.push_back({token, std::make_shared<const LogCallback>(std::move(callback))});
    return token;
}

void Debug::RemoveLogMessageReceived(int token) {
    auto& state = State();
    std::lock_guard lock(state.mutex);
    std::erase_if(state.listeners, [token](const Listener& l) { return l.token == token; });
}

bool Debug::get_echo() {
    return State().echo.load();
}

void Debug::set_echo(bool echo) {
    State().echo.store(echo);
}

std::string Debug::ExtractStackTrace() {
    return Runtime::CurrentStackTrace(1);
}

void Debug::Dispatch(LogType type, const std::string& condition, const std::string& stackTrace) {
    auto& state = State();
    // Printing comes before the nesting check, so with echo on a message logged too deep is still
    // shown and only its listeners are skipped.
    if (state.echo.load()) {
        std::cerr << '[' << LogTypeName(type) << "] " << condition << '\n';
        if (!stackTrace.empty() && type != LogType::Log && type != LogType::Warning)
            std::cerr << stackTrace;
    }
    if (nesting >= MAX_NESTING) {
        std::cerr << "[Log] listeners skipped: log messages nested too deeply\n";
        return;
    }
    // Copied under the lock but called without it, so a listener can log, add or remove listeners
    // without locking the mutex twice. One removed meanwhile may still get this message.
    std::vector<Listener> snapshot;
    {
        std::lock_guard lock(state.mutex);
        snapshot = state.listeners;
    }
    ++nesting;
    for (const auto& listener : snapshot) {
        // Failures go straight to standard error, since logging them through Dispatch would call
        // the same listener again. Catching everything also guarantees that the nesting count is
        // lowered afterwards.
        try {
            (*listener.callback)(condition, stackTrace, type);
        } catch (const std::exception& e) {
            std::cerr << "[Error] log listener failed: " << e.what() << '\n';
        } catch (...) {
            std::cerr << "[Error] log listener failed with an unknown exception\n";
        }
    }
    --nesting;
}

} // namespace Engine
