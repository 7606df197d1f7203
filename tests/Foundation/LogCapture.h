/*
 * Collects diagnostics messages so that tests can compare them by level and text. The constructor
 * saves the log level and registers a listener, which appends to a list under a mutex. The capture
 * does not change the level itself, but undoes changes a test makes.
 */
#pragma once

#include "Foundation/Diagnostics.h"

#include <mutex>
#include <string>
#include <utility>
#include <vector>

namespace Orrin::Testing {

// Records every message that passes the log level while it lives, and restores the level afterwards.
class LogCapture {
public:
    struct Entry {
        LogLevel level;
        std::string message;
        bool operator==(const Entry&) const = default;
    };

    LogCapture() : savedLevel_(Diagnostics::GetLogLevel()) {
        id_ = Diagnostics::AddLogMessageListener([this](LogLevel level, const std::string& message) {
            std::lock_guard lock(mutex_);
            entries_.push_back({level, message});
        });
    }
    ~LogCapture() {
        // The listener uses this object, so it must be gone before the members are destroyed.
        Diagnostics::RemoveLogMessageListener(id_);
        Diagnostics::SetLogLevel(savedLevel_);
    }
    // The registered listener holds this address, which a copy would not share.
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<Entry> Entries() const {
        // The list is copied under the lock, so later messages cannot disturb the caller.
        std::lock_guard lock(mutex_);
        return entries_;
    }
    void Clear() {
        std::lock_guard lock(mutex_);
        entries_.clear();
    }

private:
    LogLevel savedLevel_;
    Diagnostics::ListenerId id_ = 0;
    mutable std::mutex mutex_;
    std::vector<Entry> entries_;
};

} // namespace Orrin::Testing
