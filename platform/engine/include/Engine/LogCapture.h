#pragma once

#include "Engine/LogType.h"

#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

// Records every log message while it lives, for tests and tools; optionally keeps them off standard
// error meanwhile.
class LogCapture {
public:
    struct Entry {
        std::string condition;
        std::string stackTrace;
        LogType type;
    };

    explicit LogCapture(bool silence = true);
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<Entry> Entries() const;
    // The number of messages of one severity.
    size_t Count(LogType type) const;
    // Whether some message of the severity contains `text`.
    bool Contains(LogType type, std::string_view text) const;
    void Clear();

private:
    mutable std::mutex mutex_;
    std::vector<Entry> entries_;
    int token_;
    bool restoreEcho_;
    bool silenced_;
};

} // namespace Engine
