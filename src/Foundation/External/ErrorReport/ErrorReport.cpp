/*
 * Sends reports to the Java side along one path: the PostMessage overloads, the log hook and the
 * terminate hook all go through PostMessageInternal, which fills in a missing stack, and then
 * postMessage, which makes the call. The two hooks deliver only after Init, while a direct
 * PostMessage works without it. One mutex guards the cached class handle and the other the hook
 * state; OnTerminate takes hookMutex_ only after its report is done.
 */
#include "Foundation/External/ErrorReport/ErrorReport.h"

#include "Engine/Android/AndroidJavaClass.h"
#include "Engine/Core/Debug.h"
#include "Foundation/Diagnostics.h"
#include "Runtime/Exception.h"
#include "Runtime/Format.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <mutex>
#include <sstream>
#include <thread>
#include <typeinfo>

namespace Orrin {

namespace {

// The handle is made on first use and kept; the unhandled-exception hook may be the first user, on any
// thread.
std::mutex classMutex_;
std::shared_ptr<Engine::AndroidJavaClass> androidClass_;

std::mutex hookMutex_;
bool hooked_ = false;
int logToken_ = 0;
std::terminate_handler previousTerminate_ = nullptr;

std::shared_ptr<Engine::AndroidJavaClass> AndroidClass() {
    std::lock_guard lock(classMutex_);
    // The handle is stored only once it is made, so a failed construction leaves it null and the
    // next call tries again.
    if (!androidClass_)
        androidClass_ = std::make_shared<Engine::AndroidJavaClass>(ErrorReport::ANDROID_CLASS);
    return androidClass_;
}

// The class name without its namespaces, as the reporter groups crashes by it.
std::string ShortTypeName(const std::exception& e) {
    if (auto* re = dynamic_cast<const Runtime::Exception*>(&e))
        return std::string(Runtime::KindName(re->Kind()));
    int status = 0;
    std::unique_ptr<char, decltype(&std::free)> demangled(
        abi::__cxa_demangle(typeid(e).name(), nullptr, nullptr, &status), &std::free);
    // A failed demangling falls back to the raw type name. After a good one, std::runtime_error is
    // cut to runtime_error.
    std::string name = status == 0 && demangled ? demangled.get() : typeid(e).name();
    if (auto colon = name.rfind("::"); colon != std::string::npos)
        name.erase(0, colon + 2);
    return name;
}

std::string ExceptionText(std::exception_ptr e) {
    if (!e)
        return "null";
    return Runtime::FullTextOf(e);
}

// An exception that escapes every frame of a thread ends here before the process aborts: the report is
// the last thing the process does.
[[noreturn]] void OnTerminate() {
    // Terminate can also come without an exception, for example from destroying a joinable thread;
    // then nothing is reported.
    if (std::exception_ptr e = std::current_exception()) {
        std::ostringstream sender;
        sender << "thread " << std::this_thread::get_id();
        ErrorReport::HandleUnhandledException(sender.str(), e);
    }
    // The handler is copied under the lock but called after its release, so it does not run with
    // hookMutex_ held.
    std::terminate_handler previous;
    {
        std::lock_guard lock(hookMutex_);
        previous = previousTerminate_;
    }
    if (previous)
        previous();
    // Reached when there is no previous handler or it returns, since a terminate handler must not
    // return.
    std::abort();
}

} // namespace

void ErrorReport::Init() {
    std::lock_guard lock(hookMutex_);
    if (hooked_)
        return;
    // If registering throws, hooked_ is still false and the terminate handler is untouched, so
    // Init can be called again.
    logToken_ = Engine::Debug::AddLogMessageReceived(&HandleLogMessageReceived);
    // The lock is still held here, so an OnTerminate on another thread waits until the old handler
    // is stored.
    previousTerminate_ = std::set_terminate(&OnTerminate);
    hooked_ = true;
}

void ErrorReport::Shutdown() {
    std::lock_guard lock(hookMutex_);
    if (!hooked_)
        return;
    Engine::Debug::RemoveLogMessageReceived(logToken_);
    std::set_terminate(previousTerminate_);
    previousTerminate_ = nullptr;
    hooked_ = false;
}

void ErrorReport::PostMessage(const std::exception& e) {
    const std::string message = Diagnostics::MessageOf(e);
    PostMessageInternal(message, message, Diagnostics::StackTraceOf(e));
}

void ErrorReport::PostMessage(std::string_view title, const std::exception& e) {
    PostMessageInternal(title, Diagnostics::MessageOf(e), Diagnostics::StackTraceOf(e));
}

void ErrorReport::PostMessage(std::string_view title, std::string_view message, std::string_view stackTrace) {
    PostMessageInternal(title, message, stackTrace);
}

void ErrorReport::PostMessageInternal(std::string_view title, std::string_view message,
                                      std::string_view stackTrace) {
    // Exceptions other than Runtime::Exception carry no stack text, so the stack of the reporting
    // call is sent, not that of the throw.
    if (stackTrace.empty()) {
        const std::string current = Diagnostics::ExtractStackTrace();
        postMessage(title, message, current);
        return;
    }
    postMessage(title, message, stackTrace);
}

void ErrorReport::postMessage(std::string_view title, std::string_view message, std::string_view stackTrace) {
    AndroidClass()->CallStatic("postMessage",
                               {Runtime::Value(title), Runtime::Value(message), Runtime::Value(stackTrace)});
}

void ErrorReport::HandleLogMessageReceived(const std::string& condition, const std::string& stackTrace,
                                           Engine::LogType type) {
    if (type != Engine::LogType::Error && type != Engine::LogType::Assert &&
        type != Engine::LogType::Exception)
        return;
    // The warning below reaches this hook again and is ignored there, so a failing report never loops.
    try {
        PostMessageInternal(Runtime::Format("OrrinLog_{0}", Engine::LogTypeName(type)), condition,
                            stackTrace);
    } catch (...) {
        Diagnostics::LogWarn("日志处理失败. condition={0}, type={1}, stackTrace={2}", condition,
                             Engine::LogTypeName(type), stackTrace);
    }
}

void ErrorReport::HandleUnhandledException(std::string_view sender, std::exception_ptr exceptionObject) {
    try {
        if (!exceptionObject)
            Runtime::ThrowNullReference();
        // The inner try handles only std::exception. A thrown value of another type, or a failure
        // while posting, falls to the outer handler, whose warning describes the original
        // exception.
        try {
            std::rethrow_exception(exceptionObject);
        } catch (const std::exception& e) {
            PostMessageInternal(ShortTypeName(e), Diagnostics::MessageOf(e), Diagnostics::StackTraceOf(e));
        }
    } catch (...) {
        Diagnostics::LogWarn("未知的未处理异常. sender={0}, exceptionObject={1}", std::string(sender),
                             ExceptionText(exceptionObject));
    }
}

} // namespace Orrin
