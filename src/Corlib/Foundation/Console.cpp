/*
 * Carries native log lines from corlib's logging thread to the host log. OnLogCallback copies the
 * text into a closure and dispatches it to the main thread, where LogNative picks the host level.
 */
#include "Corlib/Foundation/Console.h"

#include "Foundation/Diagnostics.h"
#include "Foundation/GameThreadQueue.h"

#include <exception>
#include <string>

namespace Core {

using Orrin::Diagnostics;

namespace {

// A level outside the three cases, such as 3, matches nothing and logs nothing.
void LogNative(int32_t level, const std::string& text) {
    switch (static_cast<LogLevel>(level)) {
    case LogLevel::Info:
        Diagnostics::Log(text);
        break;
    case LogLevel::Warning:
        Diagnostics::LogWarn(text);
        break;
    case LogLevel::Error:
        Diagnostics::LogError(text);
        break;
    }
}

} // namespace

void Console::OnLogCallback(int32_t level, const char* text) noexcept {
    try {
        std::string message = text ? std::string(text) : std::string();
        Orrin::GameThreadQueue::Dispatch(
            [level, message = std::move(message)] {
                // The closure may run after OnLogCallback has returned, beyond the reach of the
                // outer catch, so it handles its own exceptions.
                try {
                    LogNative(level, message);
                } catch (const std::exception& e) {
                    Diagnostics::ReportException(e);
                }
            },
            true);
    } catch (...) {
        Diagnostics::ReportException(std::current_exception(), "Console.OnLogCallback");
    }
}

} // namespace Core
