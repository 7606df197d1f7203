#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace Terminal {

struct Coord {
    int16_t X = 0;
    int16_t Y = 0;
};

struct SmallRect {
    int16_t Left = 0;
    int16_t Top = 0;
    int16_t Right = 0;
    int16_t Bottom = 0;
};

struct ScreenBufferInfo {
    Coord dwSize;
    Coord dwCursorPosition;
    uint16_t wAttributes = 0;
    SmallRect srWindow;
    Coord dwMaximumWindowSize;
};

using Handle = intptr_t;
constexpr Handle NO_HANDLE = 0;

// The desktop console functions the developer console needs, with the shapes and error codes of the
// desktop console they were written for: a console is allocated, its input and output are opened by name
// ("CONIN$", "CONOUT$"), text crosses as bytes (code page 936), colours are text attributes.
// Every operation reports success as a bool and leaves its failure code in LastError().
class ConsolePort {
public:
    static constexpr uint32_t ERROR_SUCCESS = 0;
    static constexpr uint32_t ERROR_ACCESS_DENIED = 5;
    static constexpr uint32_t ERROR_INVALID_HANDLE = 6;
    static constexpr uint32_t ERROR_PROC_NOT_FOUND = 127;
    static constexpr uint32_t ERROR_PIPE_NOT_CONNECTED = 233;

    static constexpr uint32_t GENERIC_READ = 0x80000000u;
    static constexpr uint32_t GENERIC_WRITE = 0x40000000u;
    static constexpr uint32_t FILE_SHARE_READ = 1;
    static constexpr uint32_t FILE_SHARE_WRITE = 2;
    static constexpr uint32_t OPEN_EXISTING = 3;
    static constexpr uint32_t SC_CLOSE = 0xF060;
    static constexpr uint32_t MF_BYCOMMAND = 0;

    virtual ~ConsolePort() = default;

    virtual bool AllocConsole() = 0;
    virtual bool FreeConsole() = 0;
    // "CONIN$" or "CONOUT$"; NO_HANDLE on failure.
    virtual Handle CreateFile(const std::string& name, uint32_t access, uint32_t share,
                              uint32_t disposition) = 0;
    virtual bool CloseHandle(Handle handle) = 0;
    // Takes the Close command out of the console window's menu, so closing that window cannot end the game.
    virtual bool DeleteCloseMenuItem() = 0;
    // Blocks until a line (with its line end) or the end of input; `read` 0 at the end.
    virtual bool ReadConsole(Handle input, void* buffer, uint32_t size, uint32_t& read) = 0;
    virtual bool WriteConsole(Handle output, const void* buffer, uint32_t size, uint32_t& written) = 0;
    virtual bool SetConsoleTextAttribute(Handle output, uint16_t attributes) = 0;
    virtual bool GetConsoleScreenBufferInfo(Handle output, ScreenBufferInfo& info) = 0;
    virtual bool FillConsoleOutputAttribute(Handle output, uint16_t attribute, uint32_t length, Coord start,
                                            uint32_t& written) = 0;
    virtual bool FillConsoleOutputCharacter(Handle output, char character, uint32_t length, Coord start,
                                            uint32_t& written) = 0;
    virtual bool SetConsoleCursorPosition(Handle output, Coord position) = 0;
    virtual uint32_t GetLastError() const = 0;
    // The operating system's major version; the console is torn down in a different order before 10.
    virtual int MajorVersion() const = 0;

    // The port in use: the POSIX terminal unless a test or a runner installed another.
    static ConsolePort& Current();
    static void SetCurrent(ConsolePort* port);
};

} // namespace Terminal
