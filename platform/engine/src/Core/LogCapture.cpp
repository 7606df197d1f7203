#include "Engine/LogCapture.h"
#include "Engine/Debug.h"

namespace Engine {

LogCapture::LogCapture(bool silence) : restoreEcho_(Debug::get_echo()), silenced_(silence) {
    token_ = Debug::AddLogMessageReceived(
        [this](const std::string& condition, const std::string& stack, LogType type) {
            std::lock_guard lock(mutex_);
            entries_.push_back({condition, stack, type});
        });
    if (silence)
        Debug::set_echo(false);
}

LogCapture::~LogCapture() {
    Debug::RemoveLogMessageReceived(token_);
    if (silenced_)
        Debug::set_echo(restoreEcho_);
}

std::vector<LogCapture::Entry> LogCapture::Entries() const {
    std::lock_guard lock(mutex_);
    return entries_;
}

size_t LogCapture::Count(LogType type) const {
    std::lock_guard lock(mutex_);
    size_t n = 0;
    for (const auto& e : entries_)
        n += e.type == type ? 1 : 0;
    return n;
}

bool LogCapture::Contains(LogType type, std::string_view text) const {
    std::lock_guard lock(mutex_);
    for (const auto& e : entries_) {
        if (e.type == type && e.condition.find(text) != std::string::npos)
            return true;
    }
    return false;
}

void LogCapture::Clear() {
    std::lock_guard lock(mutex_);
    entries_.clear();
}

} // namespace Engine
