/*
 * Runs the console port over standard input and output. AllocConsole must come before CreateFile,
 * and CreateFile before reading or writing, since each step checks flags the earlier one set. The
 * flags are atomic, so one thread can free the console or close its input while another waits in
 * ReadConsole. Escape sequences go out only when standard output is a terminal.
 */
#include "Terminal/PosixConsolePort.h"

#include "Runtime/TextEncoding.h"

#include <poll.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <string>

namespace Terminal {

// Kept per thread, so a failure in one thread does not replace the code another is about to fetch;
// success leaves the old code in place.
thread_local uint32_t PosixConsolePort::lastError_ = ERROR_SUCCESS;

namespace {

// Both differ from NO_HANDLE, which is 0. They are the port's own names and not file descriptors,
// where 1 would mean standard output.
constexpr Handle INPUT_HANDLE = 1;
constexpr Handle OUTPUT_HANDLE = 2;

// write may take only part of the bytes, so the loop goes on from `done`. On failure errno is left
// for the caller to report.
bool WriteAll(int fd, const std::string& bytes) {
    size_t done = 0;
    while (done < bytes.size()) {
        ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        done += static_cast<size_t>(n);
    }
    return true;
}

// Red, green and blue bits of a text attribute to the ANSI colour index, with intensity as the bright range.
std::string AnsiColour(uint16_t attributes) {
    if ((attributes & 0x0F) == 7)
        return "\x1b[0m";
    // Red and blue swap places: attributes have blue as 1 and red as 4, ANSI the reverse.
    // Attribute 12 (8 + 4) gives index 1 and base 90, so code 91, bright red.
    int index = ((attributes & 4) ? 1 : 0) | ((attributes & 2) ? 2 : 0) | ((attributes & 1) ? 4 : 0);
    int base = (attributes & 8) ? 90 : 30;
    return "\x1b[" + std::to_string(base + index) + "m";
}

} // namespace

bool PosixConsolePort::Fail(uint32_t code) {
    lastError_ = code;
    return false;
}

bool PosixConsolePort::IsOpen(Handle handle) const {
    return (handle == INPUT_HANDLE && inputOpen_) || (handle == OUTPUT_HANDLE && outputOpen_);
}

bool PosixConsolePort::AllocConsole() {
    if (allocated_.exchange(true))
        return Fail(ERROR_ACCESS_DENIED);
    return true;
}

bool PosixConsolePort::FreeConsole() {
    // A read waiting in ReadConsole sees the cleared flag at its next 100 ms slice and fails. The
    // open flags of the handles are not touched.
    if (!allocated_.exchange(false))
        return Fail(ERROR_INVALID_HANDLE);
    return true;
}

Handle PosixConsolePort::CreateFile(const std::string& name, uint32_t, uint32_t, uint32_t) {
    if (!allocated_)
        return Fail(ERROR_INVALID_HANDLE), NO_HANDLE;
    if (name == "CONIN$") {
        inputOpen_ = true;
        return INPUT_HANDLE;
    }
    if (name == "CONOUT$") {
        outputOpen_ = true;
        return OUTPUT_HANDLE;
    }
    return Fail(ERROR_PROC_NOT_FOUND), NO_HANDLE;
}

bool PosixConsolePort::CloseHandle(Handle handle) {
    if (handle == INPUT_HANDLE && inputOpen_.exchange(false))
        return true;
    if (handle == OUTPUT_HANDLE && outputOpen_.exchange(false))
        return true;
    return Fail(ERROR_INVALID_HANDLE);
}

// Serves lines from pending_, reading standard input only when no whole line is left. pending_ and
// ended_ have no lock, so one thread at a time may read. Input "a\nb\nc" gives "a\n", "b\n", "c"
// and then 0 bytes with success.
bool PosixConsolePort::ReadConsole(Handle input, void* buffer, uint32_t size, uint32_t& read) {
    read = 0;
    if (input != INPUT_HANDLE || !inputOpen_)
        return Fail(ERROR_INVALID_HANDLE);
    // One line per read, as a console in line mode gives them: input from a pipe or a file arrives in
    // blocks of several lines, and each must run as a line of its own.
    size_t newline;
    while ((newline = pending_.find('\n')) == std::string::npos && !ended_) {
        // Wait in short slices so that freeing the console ends a pending read, as it does on the desktop.
        for (;;) {
            if (!allocated_ || !inputOpen_)
                return Fail(ERROR_PIPE_NOT_CONNECTED);
            pollfd fd{STDIN_FILENO, POLLIN, 0};
            int ready = ::poll(&fd, 1, 100);
            if (ready > 0)
                break;
            if (ready < 0 && errno != EINTR)
                return Fail(static_cast<uint32_t>(errno));
        }
        char block[1024];
        ssize_t n;
        do {
            n = ::read(STDIN_FILENO, block, sizeof block);
        } while (n < 0 && errno == EINTR);
        if (n < 0)
            return Fail(errno == EBADF ? ERROR_PIPE_NOT_CONNECTED : static_cast<uint32_t>(errno));
        if (!inputOpen_)
            return Fail(ERROR_ACCESS_DENIED);
        if (n == 0)
            ended_ = true;
        pending_.append(block, static_cast<size_t>(n));
    }
    size_t take = newline == std::string::npos ? pending_.size() : newline + 1;
    std::string utf8 = pending_.substr(0, take);
    pending_.erase(0, take);
    // Converted only after the line is put together, since a block boundary can fall inside a
    // multi-byte UTF-8 character.
    std::string bytes = Runtime::TextEncoding::Utf8ToCp936(utf8);
    read = static_cast<uint32_t>(std::min<size_t>(bytes.size(), size));
    std::memcpy(buffer, bytes.data(), read);
    return true;
}

bool PosixConsolePort::WriteConsole(Handle output, const void* buffer, uint32_t size, uint32_t& written) {
    written = 0;
    if (!IsOpen(output) || output != OUTPUT_HANDLE)
        return Fail(ERROR_INVALID_HANDLE);
    std::string utf8 =
        Runtime::TextEncoding::Cp936ToUtf8(std::string_view(static_cast<const char*>(buffer), size));
    if (!WriteAll(STDOUT_FILENO, utf8))
        return Fail(static_cast<uint32_t>(errno));
    // Counts the caller's bytes, not the UTF-8 bytes sent, whose number can differ.
    written = size;
    return true;
}

bool PosixConsolePort::SetConsoleTextAttribute(Handle output, uint16_t attributes) {
    if (!IsOpen(output) || output != OUTPUT_HANDLE)
        return Fail(ERROR_INVALID_HANDLE);
    if (::isatty(STDOUT_FILENO) && !WriteAll(STDOUT_FILENO, AnsiColour(attributes)))
        return Fail(static_cast<uint32_t>(errno));
    return true;
}

bool PosixConsolePort::GetConsoleScreenBufferInfo(Handle output, ScreenBufferInfo& info) {
    if (!IsOpen(output) || output != OUTPUT_HANDLE)
        return Fail(ERROR_INVALID_HANDLE);
    winsize size{};
    // Output that is not a terminal, or one reporting no width, is described as 80 by 25.
    if (::ioctl(STDOUT_FILENO, TIOCGWINSZ, &size) != 0 || size.ws_col == 0) {
        size.ws_col = 80;
        size.ws_row = 25;
    }
    info = {};
    info.dwSize = {static_cast<int16_t>(size.ws_col), static_cast<int16_t>(size.ws_row)};
    info.wAttributes = 7;
    // The window's edges are inclusive: 80 columns give Right 79.
    info.srWindow = {0, 0, static_cast<int16_t>(size.ws_col - 1), static_cast<int16_t>(size.ws_row - 1)};
    info.dwMaximumWindowSize = info.dwSize;
    return true;
}

bool PosixConsolePort::FillConsoleOutputAttribute(Handle output, uint16_t, uint32_t length, Coord,
                                                  uint32_t& written) {
    written = 0;
    if (!IsOpen(output) || output != OUTPUT_HANDLE)
        return Fail(ERROR_INVALID_HANDLE);
    // Nothing is sent to the terminal, yet the whole length is reported as filled.
    written = length;
    return true;
}

bool PosixConsolePort::FillConsoleOutputCharacter(Handle output, char, uint32_t length, Coord start,
                                                  uint32_t& written) {
    written = 0;
    if (!IsOpen(output) || output != OUTPUT_HANDLE)
        return Fail(ERROR_INVALID_HANDLE);
    // Filling the screen with blanks from its first cell is how the console is cleared.
    if (start.X == 0 && start.Y == 0 && ::isatty(STDOUT_FILENO) && !WriteAll(STDOUT_FILENO, "\x1b[2J"))
        return Fail(static_cast<uint32_t>(errno));
    // A fill from another cell, or with output redirected, sends nothing and still reports its
    // full length.
    written = length;
    return true;
}

bool PosixConsolePort::SetConsoleCursorPosition(Handle output, Coord position) {
    if (!IsOpen(output) || output != OUTPUT_HANDLE)
        return Fail(ERROR_INVALID_HANDLE);
    // The terminal counts from 1 and takes the row first: X 5, Y 2 becomes "3;6H".
    if (::isatty(STDOUT_FILENO) && !WriteAll(STDOUT_FILENO, "\x1b[" + std::to_string(position.Y + 1) + ";" +
                                                                std::to_string(position.X + 1) + "H"))
        return Fail(static_cast<uint32_t>(errno));
    return true;
}

} // namespace Terminal
