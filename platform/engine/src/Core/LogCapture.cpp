/*
 * Records log messages for the lifetime of an object, optionally with the echo to standard error
 * turned off. The constructor registers a listener that appends to a mutex-guarded store, the
 * queries read that store under the same mutex, and the destructor unregisters and restores the
 * echo.
 */
#include "Engine/Core/LogCapture.h"
#include "Engine/Core/Debug.h"

namespace Engine {

LogCapture::LogCapture(bool silence) : restoreEcho_(Debug::get_echo()), silenced_(silence) {
    // The callback holds its own reference to the store, not to this object: a dispatch already
    // under way on another thread may still call it after the destructor.
    token_ = Debug::AddLogMessageReceived(
        [store = store_](const std::string& condition, const std::string& stack, LogType type) {
            std::lock_guard lock(store->mutex);
            store->entries.push_back({condition, stack, type});
        });
    if (silence)
        Debug::set_echo(false);
}

LogCapture::~LogCapture() {
    Debug::RemoveLogMessageReceived(token_);
    // Silenced captures must end in reverse order: the inner one puts back false, then the outer
    // one true.
    if (silenced_)
        Debug::set_echo(restoreEcho_);
}

std::vector<LogCapture::Entry> LogCapture::Entries() const {
    std::lock_guard lock(store_->mutex);
    return store_->entries;
}

size_t LogCapture::Count(LogType type) const {
    std::lock_guard lock(store_->mutex);
    size_t n = 0;
    for (const auto& e : store_->entries)
        n += e.type == type ? 1 : 0;
    return n;
}

bool LogCapture::Contains(LogType type, std::string_view text) const {
    std::lock_guard lock(store_->mutex);
    for (const auto& e : store_->entries) {
        if (e.type == type && e.condition.find(text) != std::string::npos)
            return true;
    }
    return false;
}

void LogCapture::Clear() {
    std::lock_guard lock(store_->mutex);
    store_->entries.clear();
}

} // namespace Engine
