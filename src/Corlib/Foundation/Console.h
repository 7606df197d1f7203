#pragma once

#include "Corlib/CorlibAPIs.h"

#include <cstdint>

namespace Core {

// The native log's own levels; distinct from the host's LogLevel.
enum class LogLevel : int32_t {
    Info = 0,
    Warning = 1,
    Error = 2,
};

// Turns corlib's log into host log messages on the main thread.
class Console : protected CorlibAPIs {
public:
    using LogCallback = nvkLogCallback;

    Console() = delete;

    // Installs OnLogCallback.
    static void Init() { SetLogCallback(&OnLogCallback); }
    static void Shutdown() { SetLogCallback(nullptr); }
    // A null callback removes it.
    static void SetLogCallback(LogCallback callback) { nvkConsoleSetLogCallback(callback); }
    // The native log's own threshold.
    static void SetLogLevel(LogLevel level) { nvkConsoleSetLogLevel(static_cast<int32_t>(level)); }

    // On whatever thread corlib logs: copies the text at once and hands it to the main thread, where it
    // is logged unchanged at the matching host level (at once when already on the main thread). Nothing
    // it meets ever reaches corlib.
    static void OnLogCallback(int32_t level, const char* text) noexcept;
};

} // namespace Core
