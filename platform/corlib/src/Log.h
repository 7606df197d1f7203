#pragma once

#include "corlib/nvk.h"

#include <cstdint>
#include <string>

namespace nvk {

// corlib's own log. Any thread may write; the callback runs synchronously on the writing thread.
class Log {
public:
    static void SetCallback(nvkLogCallback callback) noexcept;
    static void SetLevel(int32_t level) noexcept;
    static void Reset() noexcept;

    static void Write(int32_t level, const char* message) noexcept;
    static void Write(int32_t level, const std::string& message) noexcept { Write(level, message.c_str()); }
    static void Info(const std::string& message) noexcept { Write(NVK_LOG_INFO, message); }
    static void Warning(const std::string& message) noexcept { Write(NVK_LOG_WARNING, message); }
    static void Error(const std::string& message) noexcept { Write(NVK_LOG_ERROR, message); }
};

} // namespace nvk
