#pragma once

#include "Engine/Core/LogType.h"

#include <exception>
#include <string>
#include <string_view>

namespace Orrin {

// Forwards every error, assertion and exception that reaches the engine's log, and every exception that
// no code caught, to the crash reporter of the publisher's Android SDK. A report is three strings handed
// to the static "postMessage" of ANDROID_CLASS.
class ErrorReport {
public:
    ErrorReport() = delete;

    static constexpr const char* ANDROID_CLASS = "com.quorvel.q274.error.ErrorReport";

    // Hooks the engine's log and the process's unhandled exceptions; a second call changes nothing.
    static void Init();
    // Unhooks both again, so a test or a restarted host begins without reports.
    static void Shutdown();

    static void PostMessage(const std::exception& e);
    static void PostMessage(std::string_view title, const std::exception& e);
    static void PostMessage(std::string_view title, std::string_view message, std::string_view stackTrace);

    static void HandleLogMessageReceived(const std::string& condition, const std::string& stackTrace,
                                         Engine::LogType type);
    // `sender` names where the exception went uncaught; a null or non-standard exception is reported as
    // a warning only.
    static void HandleUnhandledException(std::string_view sender, std::exception_ptr exceptionObject);

private:
    static void PostMessageInternal(std::string_view title, std::string_view message,
                                    std::string_view stackTrace);
    static void postMessage(std::string_view title, std::string_view message, std::string_view stackTrace);
};

} // namespace Orrin
