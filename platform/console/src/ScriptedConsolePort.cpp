/*
 * Plays the console for tests: the test queues input and reads back what was written, while the
 * code under test uses the port calls. mutex_ guards the queue and the records, and one condition
 * variable serves both sides: it wakes the reader when input is queued and the test when a read
 * starts. Calls such as opening, closing and clearing are logged in calls_ before they are
 * checked, so failed ones appear too.
 */
#include "Terminal/ScriptedConsolePort.h"

#include <chrono>
#include <cstring>

namespace Terminal {

thread_local uint32_t ScriptedConsolePort::lastError_ = ERROR_SUCCESS;

bool ScriptedConsolePort::Fail(uint32_t code) {
    lastError_ = code;
    return false;
}

// Takes no lock, since lastError_ is per thread; it must be called on the thread whose operation
// failed.
uint32_t ScriptedConsolePort::GetLastError() const {
    return lastError_;
}

void ScriptedConsolePort::Type(std::string bytes) {
    std::lock_guard lock(mutex_);
    input_.emplace_back(std::move(bytes));
    changed_.notify_all();
}

void ScriptedConsolePort::EndInput() {
    std::lock_guard lock(mutex_);
    input_.emplace_back(std::nullopt);
    changed_.notify_all();
}

void ScriptedConsolePort::FailNextRead(uint32_t code) {
    std::lock_guard lock(mutex_);
    nextReadError_ = code;
    // ReadConsole waits for a queue entry, not for nextReadError_, so an empty one is queued to
    // wake it; when the queue was empty, the failing read takes this entry.
    input_.emplace_back(std::string());
    changed_.notify_all();
}

std::vector<ScriptedConsolePort::Output> ScriptedConsolePort::Written() const {
    std::lock_guard lock(mutex_);
    return written_;
}

std::string ScriptedConsolePort::WrittenText() const {
    std::lock_guard lock(mutex_);
    std::string text;
    for (const auto& o : written_)
        text += o.bytes;
    return text;
}

void ScriptedConsolePort::ClearWritten() {
    std::lock_guard lock(mutex_);
    written_.clear();
}

uint16_t ScriptedConsolePort::Attribute() const {
    std::lock_guard lock(mutex_);
    return attribute_;
}

bool ScriptedConsolePort::Allocated() const {
    std::lock_guard lock(mutex_);
    return allocated_;
}

bool ScriptedConsolePort::CloseMenuDeleted() const {
    std::lock_guard lock(mutex_);
    return closeMenuDeleted_;
}

int ScriptedConsolePort::OpenHandles() const {
    std::lock_guard lock(mutex_);
    return openHandles_;
}

int ScriptedConsolePort::ReadsStarted() const {
    std::lock_guard lock(mutex_);
    return readsStarted_;
}

// Waits up to 10 seconds and returns false if the count is still short. With a single reader,
// reaching 2 means that the first read has returned and the second has begun.
bool ScriptedConsolePort::WaitForReads(int count) const {
    std::unique_lock lock(mutex_);
    return changed_.wait_for(lock, std::chrono::seconds(10), [&] { return readsStarted_ >= count; });
}

std::vector<std::string> ScriptedConsolePort::Calls() const {
    std::lock_guard lock(mutex_);
    return calls_;
}

bool ScriptedConsolePort::AllocConsole() {
    std::lock_guard lock(mutex_);
    calls_.push_back("AllocConsole");
    if (failAlloc_ || allocated_)
        return Fail(ERROR_ACCESS_DENIED);
    allocated_ = true;
    return true;
}

bool ScriptedConsolePort::FreeConsole() {
    std::lock_guard lock(mutex_);
    calls_.push_back("FreeConsole");
    if (!allocated_)
        return Fail(ERROR_INVALID_HANDLE);
    allocated_ = false;
    // Like a freed console, a pending read returns with nothing.
    input_.emplace_back(std::nullopt);
    changed_.notify_all();
    return true;
}

Handle ScriptedConsolePort::CreateFile(const std::string& name, uint32_t, uint32_t, uint32_t) {
    std::lock_guard lock(mutex_);
    calls_.push_back("CreateFile " + name);
    if (!allocated_ || (name != "CONIN$" && name != "CONOUT$"))
        return Fail(ERROR_INVALID_HANDLE), NO_HANDLE;
    ++openHandles_;
    // Handles count up from 100, so none equals NO_HANDLE; opening one name twice gives two
    // handles.
    return nextHandle_++;
}

bool ScriptedConsolePort::CloseHandle(Handle handle) {
    std::lock_guard lock(mutex_);
    calls_.push_back("CloseHandle");
    // Only the number of open handles is kept, so a handle's value is compared with NO_HANDLE
    // alone.
    if (handle == NO_HANDLE || openHandles_ == 0)
        return Fail(ERROR_INVALID_HANDLE);
    --openHandles_;
    return true;
}

bool ScriptedConsolePort::DeleteCloseMenuItem() {
    std::lock_guard lock(mutex_);
    calls_.push_back("DeleteMenu");
    if (!allocated_)
        return Fail(ERROR_INVALID_HANDLE);
    closeMenuDeleted_ = true;
    return true;
}

bool ScriptedConsolePort::ReadConsole(Handle, void* buffer, uint32_t size, uint32_t& read) {
    std::unique_lock lock(mutex_);
    read = 0;
    // Counted and announced before the wait, so WaitForReads sees a read that is still blocked.
    ++readsStarted_;
    changed_.notify_all();
    changed_.wait(lock, [&] { return !input_.empty(); });
    std::optional<std::string> next = std::move(input_.front());
    input_.pop_front();
    // The injected failure goes first, whatever the entry held, and is cleared so that it strikes
    // one read.
    if (nextReadError_) {
        uint32_t code = *nextReadError_;
        nextReadError_.reset();
        return Fail(code);
    }
    // End of input is a success with `read` still 0, as set at the top.
    if (!next)
        return true;
    read = static_cast<uint32_t>(std::min<size_t>(next->size(), size));
    std::memcpy(buffer, next->data(), read);
    return true;
}

bool ScriptedConsolePort::WriteConsole(Handle, const void* buffer, uint32_t size, uint32_t& written) {
    std::lock_guard lock(mutex_);
    if (!allocated_)
        return Fail(ERROR_INVALID_HANDLE);
    std::string bytes(static_cast<const char*>(buffer), size);
    // Writes in an unchanged attribute join the last entry: "ab" and "c" in 7, then "d" in 12,
    // give two entries, "abc" and "d".
    if (!written_.empty() && written_.back().attribute == attribute_)
        written_.back().bytes += bytes;
    else
        written_.push_back({attribute_, std::move(bytes)});
    written = size;
    return true;
}

bool ScriptedConsolePort::SetConsoleTextAttribute(Handle, uint16_t attributes) {
    std::lock_guard lock(mutex_);
    if (!allocated_)
        return Fail(ERROR_INVALID_HANDLE);
    attribute_ = attributes;
    return true;
}

bool ScriptedConsolePort::GetConsoleScreenBufferInfo(Handle, ScreenBufferInfo& info) {
    std::lock_guard lock(mutex_);
    calls_.push_back("GetConsoleScreenBufferInfo");
    if (!allocated_)
        return Fail(ERROR_INVALID_HANDLE);
    // The reset leaves the cursor and window at zero; only the size and the current attribute are
    // filled in.
    info = {};
    info.dwSize = {80, 25};
    info.wAttributes = attribute_;
    return true;
}

bool ScriptedConsolePort::FillConsoleOutputAttribute(Handle, uint16_t attribute, uint32_t length, Coord start,
                                                     uint32_t& written) {
    std::lock_guard lock(mutex_);
    calls_.push_back("FillConsoleOutputAttribute " + std::to_string(attribute) + " " +
                     std::to_string(length) + " " + std::to_string(start.X) + "," + std::to_string(start.Y));
    written = length;
    return allocated_ || Fail(ERROR_INVALID_HANDLE);
}

bool ScriptedConsolePort::FillConsoleOutputCharacter(Handle, char character, uint32_t length, Coord start,
                                                     uint32_t& written) {
    std::lock_guard lock(mutex_);
    // The character is logged as a number, so a blank appears as 32.
    calls_.push_back("FillConsoleOutputCharacter " + std::to_string(static_cast<int>(character)) + " " +
                     std::to_string(length) + " " + std::to_string(start.X) + "," + std::to_string(start.Y));
    if (!allocated_)
        return Fail(ERROR_INVALID_HANDLE);
    // Any fill counts as clearing the screen, whatever its character, length or start, so tests
    // then see only what was written afterwards.
    written_.clear();
    written = length;
    return true;
}

bool ScriptedConsolePort::SetConsoleCursorPosition(Handle, Coord position) {
    std::lock_guard lock(mutex_);
    calls_.push_back("SetConsoleCursorPosition " + std::to_string(position.X) + "," +
                     std::to_string(position.Y));
    return allocated_ || Fail(ERROR_INVALID_HANDLE);
}

} // namespace Terminal
