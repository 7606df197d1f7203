#pragma once

#include "Terminal/ConsolePort.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace Terminal {

// A console for tests: lines typed by the test, everything written kept with the attribute it was
// written in, and failures injected per operation.
class ScriptedConsolePort final : public ConsolePort {
public:
    struct Output {
        uint16_t attribute;
        std::string bytes; // code page 936, as the console received them
    };

    // Queues bytes (code page 936) for the reader, as one read; EndInput makes the next read give 0 bytes.
    void Type(std::string bytes);
    void EndInput();
    // Makes the next read fail with this error code.
    void FailNextRead(uint32_t code);
    void FailAlloc(bool fail) { failAlloc_ = fail; }

    std::vector<Output> Written() const;
    // Everything written, in order, as one text.
    std::string WrittenText() const;
    void ClearWritten();
    uint16_t Attribute() const;
    bool Allocated() const;
    bool CloseMenuDeleted() const;
    int OpenHandles() const;
    // The number of reads that have started; lets a test wait for the reader to reach its next read.
    int ReadsStarted() const;
    bool WaitForReads(int count) const;
    std::vector<std::string> Calls() const;

    bool AllocConsole() override;
    bool FreeConsole() override;
    Handle CreateFile(const std::string& name, uint32_t access, uint32_t share,
                      uint32_t disposition) override;
    bool CloseHandle(Handle handle) override;
    bool DeleteCloseMenuItem() override;
    bool ReadConsole(Handle input, void* buffer, uint32_t size, uint32_t& read) override;
    bool WriteConsole(Handle output, const void* buffer, uint32_t size, uint32_t& written) override;
    bool SetConsoleTextAttribute(Handle output, uint16_t attributes) override;
    bool GetConsoleScreenBufferInfo(Handle output, ScreenBufferInfo& info) override;
    bool FillConsoleOutputAttribute(Handle output, uint16_t attribute, uint32_t length, Coord start,
                                    uint32_t& written) override;
    bool FillConsoleOutputCharacter(Handle output, char character, uint32_t length, Coord start,
                                    uint32_t& written) override;
    bool SetConsoleCursorPosition(Handle output, Coord position) override;
    uint32_t GetLastError() const override;
    int MajorVersion() const override { return majorVersion_; }
    void SetMajorVersion(int version) { majorVersion_ = version; }

private:
    bool Fail(uint32_t code);

    mutable std::mutex mutex_;
    mutable std::condition_variable changed_;
    std::deque<std::optional<std::string>> input_; // nullopt: end of input
    std::optional<uint32_t> nextReadError_;
    std::vector<Output> written_;
    std::vector<std::string> calls_;
    uint16_t attribute_ = 7;
    bool allocated_ = false;
    bool failAlloc_ = false;
    bool closeMenuDeleted_ = false;
    int openHandles_ = 0;
    int readsStarted_ = 0;
    int majorVersion_ = 10;
    Handle nextHandle_ = 100;
    static thread_local uint32_t lastError_;
};

} // namespace Terminal
