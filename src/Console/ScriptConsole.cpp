/*
 * Runs a text console on its own reader thread. Init opens the console, hooks the log and starts
 * the thread, which prompts, blocks on a line and queues the trimmed text for the main thread,
 * where it runs as a command or as Lua. Log messages go the other way, through the listener to the
 * output handle. Shutdown clears isInit_, which the reader tests each round, then releases the
 * console and joins the thread.
 */
#include "Console/ScriptConsole.h"

#include "Corlib/Lua/Lua.h"
#include "Foundation/EventId.h"
#include "Foundation/GameThreadQueue.h"
#include "Foundation/StringUtil.h"
#include "Manager/EventSystem.h"

#include "Runtime/Format.h"
#include "Runtime/TextEncoding.h"

namespace Orrin {

using Terminal::ConsolePort;

// Atomic because the reader thread polls it while Init and Shutdown change it; their exchange also
// lets a single caller through.
std::atomic<bool> ScriptConsole::isInit_{false};
std::vector<char> ScriptConsole::recvBuf_;
Terminal::Handle ScriptConsole::inputHandle_ = Terminal::NO_HANDLE;
Terminal::Handle ScriptConsole::outputHandle_ = Terminal::NO_HANDLE;
// Set once AllocConsole has succeeded, so that Release does not free a console that was never
// opened here.
bool ScriptConsole::allocated_ = false;
Diagnostics::ListenerId ScriptConsole::listener_ = 0;
std::thread ScriptConsole::reader_;

namespace {

// Carries its own line ends, since _WriteConsole adds none.
const char* HELP_TEXT = "usage: [--help] [--clear] [--packet arg] [--loglevel arg]\r\n"
                        "\r\n"
                        "    --help: Show help information\r\n"
                        "\r\n"
                        "    --clear: Clear console screen\r\n"
                        "\r\n"
                        "    --packet [show/hide]: Show/hide socket packet content\r\n"
                        "\r\n"
                        "    --loglevel [none/error/warning/info]: Change console's output log level\r\n"
                        "\r\n"
                        "    --stacktrace [enable/disable]: Enable/disable script stack trace\r\n";

} // namespace

void ScriptConsole::Init() {
    if (isInit_.exchange(true))
        return;
    try {
        recvBuf_.assign(RECV_SIZE, 0);
        Diagnostics::Assert(Port().AllocConsole());
        allocated_ = true;
        // CONIN$ and CONOUT$ name the console itself, so these handles reach it even when the
        // standard streams are redirected.
        inputHandle_ = Port().CreateFile("CONIN$", ConsolePort::GENERIC_READ, ConsolePort::FILE_SHARE_READ,
                                         ConsolePort::OPEN_EXISTING);
        // Read access is needed besides write access because _ClearConsole queries the screen
        // buffer through this handle.
        outputHandle_ = Port().CreateFile("CONOUT$", ConsolePort::GENERIC_READ | ConsolePort::GENERIC_WRITE,
                                          ConsolePort::FILE_SHARE_WRITE, ConsolePort::OPEN_EXISTING);
        Diagnostics::Assert(inputHandle_ != Terminal::NO_HANDLE && outputHandle_ != Terminal::NO_HANDLE);
        // Closing a console window ends the process attached to it, so the menu item for it is
        // removed.
        Diagnostics::Assert(Port().DeleteCloseMenuItem());
        // Hooked after the handles are open, as OnConsoleOutput writes to outputHandle_ straight
        // away.
        listener_ = Diagnostics::AddLogMessageListener(&ScriptConsole::OnConsoleOutput);
        // Started last: the thread uses the buffer and both handles, and no later step can fail
        // and leave it running.
        reader_ = std::thread(&ScriptConsole::ReaderLoop);
    } catch (const std::exception& e) {
        // Cleared so that a later Init can try again.
        isInit_ = false;
        Release();
        Diagnostics::ReportException(e, "Script console startup failed.");
    }
}

void ScriptConsole::Shutdown() {
    if (!isInit_.exchange(false))
        return;
    Release();
    // Freeing the console ends the reader's pending read, so the join returns.
    if (reader_.joinable())
        reader_.join();
}

// Undoes as much of Init as has happened. Each resource is tested first and its field reset
// afterwards, so a half-finished start can be released too. The listener goes first, so that later
// log messages are not sent to handles about to close.
void ScriptConsole::Release() {
    if (listener_ != 0) {
        Diagnostics::RemoveLogMessageListener(listener_);
        listener_ = 0;
    }
    auto closeHandles = [] {
        if (inputHandle_ != Terminal::NO_HANDLE)
            Port().CloseHandle(inputHandle_);
        if (outputHandle_ != Terminal::NO_HANDLE)
            Port().CloseHandle(outputHandle_);
    };
    auto freeConsole = [] {
        if (allocated_)
            Port().FreeConsole();
        allocated_ = false;
    };
    // From version 10 on a console must be freed before its handles are closed; earlier the other way.
    if (Port().MajorVersion() >= 10) {
        freeConsole();
        closeHandles();
    } else {
        closeHandles();
        freeConsole();
    }
    inputHandle_ = Terminal::NO_HANDLE;
    outputHandle_ = Terminal::NO_HANDLE;
}

// An exception from the prompt, the read or the dispatch is reported and the loop goes on. A read
// that gives none ends the thread but not the running state: isInit_ stays as it is, and Shutdown
// still has to release the console and join.
void ScriptConsole::ReaderLoop() {
    while (isInit_) {
        try {
            _WriteConsole(">");
            std::optional<std::string> line = _ReadConsole();
            if (!line)
                break;
            // The lambda owns its copy of the text, because the line it was read from ends with
            // this round.
            GameThreadQueue::Dispatch(
                [content = std::string(StringUtil::Trim(*line))] { OnConsoleInput(content); }, true);
        } catch (const std::exception& e) {
            Diagnostics::ReportException(e, "Console daemon receive an exception.");
        }
    }
}

std::optional<std::string> ScriptConsole::_ReadConsole() {
    uint32_t read = 0;
    // The buffer holds RECV_SIZE bytes, so one call returns at most that much of a line.
    if (!Port().ReadConsole(inputHandle_, recvBuf_.data(), static_cast<uint32_t>(recvBuf_.size()), read)) {
        uint32_t code = Port().GetLastError();
        // These four codes count as the end of input and give none, which stops the reader. Any
        // other code raises, and ReaderLoop reports it and prompts again.
        if (code == ConsolePort::ERROR_SUCCESS || code == ConsolePort::ERROR_ACCESS_DENIED ||
            code == ConsolePort::ERROR_PROC_NOT_FOUND || code == ConsolePort::ERROR_PIPE_NOT_CONNECTED)
            return std::nullopt;
        Diagnostics::RaiseException("Console daemon receive a error. code={0}", code);
    }
    if (read == 0)
        return std::nullopt;
    return Runtime::TextEncoding::Cp936ToUtf8(std::string_view(recvBuf_.data(), read));
}

void ScriptConsole::_WriteConsole(const std::string& content) {
    std::string bytes = Runtime::TextEncoding::Utf8ToCp936(content);
    uint32_t written = 0;
    // The count is compared with the converted bytes, not with the content's length: a Chinese
    // character of three UTF-8 bytes is two in code page 936. A short write fails the assertion.
    Diagnostics::Assert(
        Port().WriteConsole(outputHandle_, bytes.data(), static_cast<uint32_t>(bytes.size()), written) &&
        written == bytes.size());
}

void ScriptConsole::_ClearConsole() {
    Terminal::ScreenBufferInfo info;
    Diagnostics::Assert(Port().GetConsoleScreenBufferInfo(outputHandle_, info));
    // Covers the whole screen buffer, not just the visible window: 80 columns by 300 rows are
    // 24000 cells.
    uint32_t cells = static_cast<uint32_t>(info.dwSize.X) * static_cast<uint32_t>(info.dwSize.Y);
    uint32_t written = 0;
    Diagnostics::Assert(Port().FillConsoleOutputAttribute(outputHandle_, 0, cells, {0, 0}, written));
    Diagnostics::Assert(Port().FillConsoleOutputCharacter(outputHandle_, ' ', cells, {0, 0}, written));
    Diagnostics::Assert(Port().SetConsoleCursorPosition(outputHandle_, {0, 0}));
}

// An info message sets no colour and relies on the previous call having put COLOR_NORMAL back.
void ScriptConsole::OnConsoleOutput(LogLevel logLevel, const std::string& message) {
    if (logLevel == LogLevel::Warning)
        Diagnostics::Assert(Port().SetConsoleTextAttribute(outputHandle_, COLOR_WARNING));
    else if (logLevel == LogLevel::Error)
        Diagnostics::Assert(Port().SetConsoleTextAttribute(outputHandle_, COLOR_ERROR));
    _WriteConsole(message);
    Diagnostics::Assert(Port().SetConsoleTextAttribute(outputHandle_, COLOR_NORMAL));
}

void ScriptConsole::OnConsoleInput(const std::string& content) {
    // Lua comments also start with "--", so a typed line that opens with one is taken as a command
    // and not run.
    if (content.rfind("--", 0) == 0) {
        OnConsoleCommand(content);
        return;
    }
    if (content.rfind('\'', 0) == 0) {
        // A leading quote prints an expression's value: '1 + 2 runs as __v = 1 + 2
        // Console.Log("%O", __v); and, as __v is not local, later lines can still use it.
        Core::Lua::ExecuteContent(Runtime::Format("__v = {0} Console.Log(\"%O\", __v);", content.substr(1)),
                                  "ScriptConsole");
        return;
    }
    Core::Lua::ExecuteContent(content, "ScriptConsole");
}

void ScriptConsole::OnConsoleCommand(const std::string& content) {
    // Split at every single space; empty words stay, so "a  b" has three.
    std::vector<std::string> words = StringUtil::Split(content, ' ');
    // The match is exact and case-sensitive, so "--Help" ends in the unknown branch, which prints
    // the help as well.
    const std::string& command = words[0];
    if (command == "--help")
        OnCommandHelp();
    else if (command == "--clear")
        OnCommandClear();
    else if (command == "--packet")
        OnCommandPacket(words);
    else if (command == "--loglevel")
        OnCommandLogLevel(words);
    else if (command == "--stacktrace")
        OnCommandStackTrace(words);
    else {
        _WriteConsole("Unkown command.\r\n");
        OnCommandHelp();
    }
}

void ScriptConsole::OnCommandHelp() {
    _WriteConsole(HELP_TEXT);
}

void ScriptConsole::OnCommandClear() {
    // The wipe takes any prompt already on screen with it, so one is written again.
    _ClearConsole();
    _WriteConsole(">");
}

void ScriptConsole::OnCommandPacket(const std::vector<std::string>& arguments) {
    // Exactly two words are accepted: "--packet  show" with two spaces splits into three and is
    // refused.
    if (arguments.size() == 2 && (arguments[1] == "show" || arguments[1] == "hide")) {
        EventSystem::Send(
            {Runtime::Value(EventId::NETWORK_DEBUG_ENABLE), Runtime::Value(arguments[1] == "show")});
        return;
    }
    _WriteConsole("Invalid packet command.\r\n");
    OnCommandHelp();
}

void ScriptConsole::OnCommandLogLevel(const std::vector<std::string>& arguments) {
    if (arguments.size() == 2) {
        const std::string& level = arguments[1];
        // Stays empty for an unknown word. LogLevel::None cannot signal that, being a valid choice
        // itself.
        std::optional<LogLevel> chosen;
        if (level == "none")
            chosen = LogLevel::None;
        else if (level == "error")
            chosen = LogLevel::Error;
        else if (level == "warning")
            chosen = LogLevel::Warning;
        else if (level == "info")
            chosen = LogLevel::Info;
        if (chosen) {
            Diagnostics::SetLogLevel(*chosen);
            return;
        }
    }
    _WriteConsole("Invalid log level\r\n");
    OnCommandHelp();
}

void ScriptConsole::OnCommandStackTrace(const std::vector<std::string>& arguments) {
    // The test admits just the two words, so comparing with "enable" is enough to tell on from
    // off.
    if (arguments.size() == 2 && (arguments[1] == "enable" || arguments[1] == "disable")) {
        Core::Lua::EnableStackTrace(arguments[1] == "enable");
        return;
    }
    _WriteConsole("Invalid stacktrace\r\n");
    OnCommandHelp();
}

} // namespace Orrin
