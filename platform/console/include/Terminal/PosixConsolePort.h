#pragma once

#include "Terminal/ConsolePort.h"

#include <atomic>
#include <string>

namespace Terminal {

// The console on a POSIX terminal: the process's standard input and output stand for the console,
// text attributes become ANSI colour sequences and clearing becomes the terminal's clear sequence.
// The terminal's bytes are UTF-8, so text is converted from and to code page 936 at the port.
class PosixConsolePort final : public ConsolePort {
public:
    bool AllocConsole() override;
    bool FreeConsole() override;
    Handle CreateFile(const std::string& name, uint32_t access, uint32_t share,
                      uint32_t disposition) override;
    bool CloseHandle(Handle handle) override;
    bool DeleteCloseMenuItem() override { return allocated_; }
    bool ReadConsole(Handle input, void* buffer, uint32_t size, uint32_t& read) override;
    bool WriteConsole(Handle output, const void* buffer, uint32_t size, uint32_t& written) override;
    bool SetConsoleTextAttribute(Handle output, uint16_t attributes) override;
    bool GetConsoleScreenBufferInfo(Handle output, ScreenBufferInfo& info) override;
    bool FillConsoleOutputAttribute(Handle output, uint16_t attribute, uint32_t length, Coord start,
                                    uint32_t& written) override;
    bool FillConsoleOutputCharacter(Handle output, char character, uint32_t length, Coord start,
                                    uint32_t& written) override;
    bool SetConsoleCursorPosition(Handle output, Coord position) override;
    uint32_t GetLastError() const override { return lastError_; }
    int MajorVersion() const override { return 10; }

private:
    bool Fail(uint32_t code);
    bool IsOpen(Handle handle) const;

    std::atomic<bool> allocated_{false};
    std::atomic<bool> inputOpen_{false};
    std::atomic<bool> outputOpen_{false};
    static thread_local uint32_t lastError_;
    // Input read but not yet handed out (the reader thread's own), and whether the input has ended.
    std::string pending_;
    bool ended_ = false;
};

} // namespace Terminal
