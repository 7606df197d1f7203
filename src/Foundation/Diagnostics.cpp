#include "Foundation/Diagnostics.h"

#include "Foundation/StringUtil.h"

#include "Engine/Core/Debug.h"
#include "Runtime/Exception.h"
#include "Runtime/StackTrace.h"

#include <atomic>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

namespace Orrin {

namespace {

struct Listener {
    Diagnostics::ListenerId id;
    Diagnostics::LogMessageReceived callback;
};
using ListenerList = std::vector<Listener>;

std::atomic<LogLevel> logLevel_{LogLevel::Info};

// Listeners are called on a snapshot, so a listener may add or remove listeners while it runs and
// loggers on other threads never wait for a listener.
std::mutex listenersMutex_;
std::shared_ptr<const ListenerList> listeners_;
Diagnostics::ListenerId nextListenerId_ = 1;

constexpr int MAX_LISTENER_DEPTH = 8;
thread_local int listenerDepth_ = 0;

std::shared_ptr<const ListenerList> SnapshotListeners() {
    std::lock_guard lock(listenersMutex_);
    return listeners_;
}

// The one place that knows how the engine's log is reached.
void WriteEngineLog(LogLevel level, const std::string& content) {
    switch (level) {
    case LogLevel::Error:
        Engine::Debug::LogError(content);
        break;
    case LogLevel::Warning:
        Engine::Debug::LogWarning(content);
        break;
    case LogLevel::Info:
        Engine::Debug::Log(content);
        break;
    case LogLevel::None:
        break;
    }
}

// A failing listener must not silence the listeners after it nor the logging code; its failure goes to
// the engine log only, so it cannot recurse through the listeners.
void CallListener(const Listener& listener, LogLevel level, const std::string& content) {
    try {
        listener.callback(level, content);
    } catch (const std::exception& e) {
        WriteEngineLog(LogLevel::Warning, "Log listener failed: " + Runtime::FullTextOf(e));
    } catch (...) {
        WriteEngineLog(LogLevel::Warning, "Log listener failed with an unknown exception");
    }
}

// Our frames read "at <function>"; a template's demangled name starts with its return type, so the
// qualified name is searched before the parameter list rather than only at the start.
bool IsOwnFrame(std::string_view line) {
    if (line.starts_with("Diagnostics"))
        return true;
    std::string_view name = line.substr(0, line.find('('));
    return name.find("Orrin::Diagnostics::") != std::string_view::npos ||
           name.find("Runtime::CurrentStackTrace") != std::string_view::npos;
}

} // namespace

void Diagnostics::SetLogLevel(LogLevel logLevel) noexcept {
    logLevel_.store(logLevel, std::memory_order_relaxed);
}

LogLevel Diagnostics::GetLogLevel() noexcept {
    return logLevel_.load(std::memory_order_relaxed);
}

Diagnostics::ListenerId Diagnostics::AddLogMessageListener(LogMessageReceived listener) {
    std::lock_guard lock(listenersMutex_);
    auto next = listeners_ ? std::make_shared<ListenerList>(*listeners_) : std::make_shared<ListenerList>();
    ListenerId id = nextListenerId_++;
    next->push_back({id, std::move(listener)});
    listeners_ = std::move(next);
    return id;
}

void Diagnostics::RemoveLogMessageListener(ListenerId id) {
    std::lock_guard lock(listenersMutex_);
    if (!listeners_)
        return;
    auto next = std::make_shared<ListenerList>();
    for (const auto& listener : *listeners_) {
        if (listener.id != id)
            next->push_back(listener);
    }
    listeners_ = next->empty() ? nullptr : std::shared_ptr<const ListenerList>(std::move(next));
}

void Diagnostics::LogInternal(LogLevel logLevel, std::string_view content) {
    if (logLevel < GetLogLevel() || logLevel == LogLevel::None)
        return;
    std::string text(content);
    WriteEngineLog(logLevel, text);
    // A listener that logs hears its own message again; past a few levels the message only reaches the
    // engine log, so such a listener cannot recurse without end.
    if (listenerDepth_ >= MAX_LISTENER_DEPTH)
        return;
    if (auto listeners = SnapshotListeners()) {
        ++listenerDepth_;
        for (const auto& listener : *listeners)
            CallListener(listener, logLevel, text);
        --listenerDepth_;
    }
}

void Diagnostics::Assert(bool condition) {
    if (!condition)
        RaiseException("Assert failed");
}

void Diagnostics::RaiseException(std::string_view content) {
    throw Runtime::Exception(std::string(content));
}

std::string Diagnostics::MessageOf(const std::exception& e) {
    if (auto* own = dynamic_cast<const Runtime::Exception*>(&e))
        return own->Message();
    return e.what();
}

std::string Diagnostics::StackTraceOf(const std::exception& e) {
    if (auto* own = dynamic_cast<const Runtime::Exception*>(&e))
        return own->StackTrace();
    return {};
}

void Diagnostics::ReportException(const std::exception& e, std::string_view content) {
    std::exception_ptr inner;
    if (auto* own = dynamic_cast<const Runtime::Exception*>(&e))
        inner = own->InnerException();
    else if (auto* nested = dynamic_cast<const std::nested_exception*>(&e))
        inner = nested->nested_ptr();

    std::string message = MessageOf(e);
    std::string stack = StackTraceOf(e);
    if (inner) {
        try {
            std::rethrow_exception(inner);
        } catch (const std::exception& reported) {
            message = MessageOf(reported);
            stack = StackTraceOf(reported);
        } catch (...) {
            message = "unknown exception";
            stack.clear();
        }
    }
    LogError("Exception raise by {0}\nMessage:{1}\nErrorStack:{2}", content, message, stack);
}

void Diagnostics::ReportException(std::exception_ptr e, std::string_view content) {
    const char* message = "null";
    try {
        if (e)
            std::rethrow_exception(e);
    } catch (const std::exception& reported) {
        ReportException(reported, content);
        return;
    } catch (...) {
        message = "unknown exception";
    }
    LogError("Exception raise by {0}\nMessage:{1}\nErrorStack:{2}", content, message, "");
}

std::string Diagnostics::FilterStackTrace(std::string_view rawStackTrace) {
    std::string result;
    result.reserve(128);
    while (!rawStackTrace.empty()) {
        auto end = rawStackTrace.find('\n');
        std::string_view line = StringUtil::Trim(rawStackTrace.substr(0, end));
        rawStackTrace = end == std::string_view::npos ? std::string_view() : rawStackTrace.substr(end + 1);
        if (line.empty() || IsOwnFrame(line))
            continue;
        result += line;
        result += '\n';
    }
    return result;
}

std::string Diagnostics::ExtractStackTrace() {
    std::string raw;
    try {
        raw = Runtime::CurrentStackTrace();
        return FilterStackTrace(raw);
    } catch (const std::exception&) {
        LogWarn("无法获取当前调用栈信息. stackTrace={0}", raw);
    }
    return {};
}

} // namespace Orrin
