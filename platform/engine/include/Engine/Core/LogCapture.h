#pragma once

#include "Engine/Core/LogType.h"

#include <memory>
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
    // Shared with the listener, so a message logged on another thread while the capture ends still has
    // somewhere to go.
    struct Store {
        std::mutex mutex;
        std::vector<Entry> entries;
    };
    std::shared_ptr<Store> store_ = std::make_shared<Store>();
    int token_;
    bool restoreEcho_;
    bool silenced_;
};

} // namespace Engine
