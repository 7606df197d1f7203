#pragma once

#include "Foundation/Diagnostics.h"

#include "Terminal/ConsolePort.h"

#include <atomic>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace Orrin {

// A developer console beside the game: lines typed there run as Lua on the main thread, a few commands
// ("--help", "--clear", "--packet", "--loglevel", "--stacktrace") steer the host, and every log message
// is echoed, warnings in yellow and errors in red. Text crosses the console in code page 936. Nothing in
// the running host starts it; a desktop runner does.
class ScriptConsole {
public:
    static constexpr uint16_t COLOR_NORMAL = 7;
    static constexpr uint16_t COLOR_WARNING = 14;
    static constexpr uint16_t COLOR_ERROR = 12;
    static constexpr uint32_t RECV_SIZE = 1024;

    ScriptConsole() = delete;

    // Opens the console and starts the reader thread; a second call while running does nothing. A
    // failure is reported and leaves the console stopped, with whatever was opened released again.
    static void Init();
    // Closes the console and joins the reader thread; does nothing when not running.
    static void Shutdown();
    static bool IsRunning() noexcept { return isInit_; }

    // The log listener: colours by level, the message unchanged, the colour back to normal.
    static void OnConsoleOutput(LogLevel logLevel, const std::string& message);
    // One typed line, on the main thread.
    static void OnConsoleInput(const std::string& content);
    static void OnConsoleCommand(const std::string& content);

    static void OnCommandHelp();
    static void OnCommandClear();
    static void OnCommandPacket(const std::vector<std::string>& arguments);
    static void OnCommandLogLevel(const std::vector<std::string>& arguments);
    static void OnCommandStackTrace(const std::vector<std::string>& arguments);

    static void _WriteConsole(const std::string& content);
    static std::optional<std::string> _ReadConsole();
    static void _ClearConsole();

private:
    static void ReaderLoop();
    static void Release();
    static Terminal::ConsolePort& Port() { return Terminal::ConsolePort::Current(); }

    static std::atomic<bool> isInit_;
    static std::vector<char> recvBuf_;
    static Terminal::Handle inputHandle_;
    static Terminal::Handle outputHandle_;
    static bool allocated_;
    static Diagnostics::ListenerId listener_;
    static std::thread reader_;
};

} // namespace Orrin
