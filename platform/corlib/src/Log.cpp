/*
 * Keeps corlib's log callback and threshold in two atomics, so they can be changed while other
 * threads write; a message below the threshold, or written while no callback is set, is dropped.
 */
#include "Log.h"

#include <atomic>

namespace nvk {

namespace {
std::atomic<nvkLogCallback> callback{nullptr};
std::atomic<int32_t> threshold{NVK_LOG_INFO};
} // namespace

void Log::SetCallback(nvkLogCallback value) noexcept {
    callback.store(value);
}

void Log::SetLevel(int32_t level) noexcept {
    threshold.store(level);
}

void Log::Reset() noexcept {
    callback.store(nullptr);
    threshold.store(NVK_LOG_INFO);
}

void Log::Write(int32_t level, const char* message) noexcept {
    if (level < threshold.load())
        return;
    if (nvkLogCallback target = callback.load())
        target(level, message != nullptr ? message : "");
}

} // namespace nvk
