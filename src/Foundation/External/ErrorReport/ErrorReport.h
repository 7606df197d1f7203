#pragma once

#include <exception>
#include <string>

namespace Orrin {

// Forwards every error, assertion and exception that reaches the engine's log, and every exception that
// no code caught, to the crash reporter of the publisher's Android SDK.
class ErrorReport {
public:
    ErrorReport() = delete;

    static constexpr const char* ANDROID_CLASS = "com.quorvel.q274.error.ErrorReport";

    static void Init();
};

} // namespace Orrin
