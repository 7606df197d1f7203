#pragma once

#include "Runtime/Exception.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// What every target shares: the input as text or bytes, and the rule that the system's own exception is an
// answer to bad input while anything else escaping (a library's exception, a crash) is a finding.
namespace OrrinFuzz {

inline std::string_view Text(const uint8_t* data, size_t size) {
    return std::string_view(reinterpret_cast<const char*>(data), size);
}

inline std::span<const uint8_t> Bytes(const uint8_t* data, size_t size) {
    return std::span<const uint8_t>(data, size);
}

// Runs `f`; the system's exceptions are expected refusals, every other exception is left to terminate.
template <class F> void Refusable(F&& f) {
    try {
        f();
    } catch (const ::Runtime::Exception&) {
    }
}

// Splits `text` at `separator`, at most `count` parts; the last part keeps the rest.
inline std::vector<std::string_view> Parts(std::string_view text, std::string_view separator, size_t count) {
    std::vector<std::string_view> parts;
    while (parts.size() + 1 < count) {
        size_t at = text.find(separator);
        if (at == std::string_view::npos)
            break;
        parts.push_back(text.substr(0, at));
        text.remove_prefix(at + separator.size());
    }
    parts.push_back(text);
    return parts;
}

// A fresh directory under the temporary one for the files of the run, removed when the fuzzer exits.
inline std::filesystem::path MakeSandbox(const char* name) {
    static std::filesystem::path sandbox;
    std::string pattern = (std::filesystem::temp_directory_path() / (std::string(name) + "-XXXXXX")).string();
    if (!mkdtemp(pattern.data()))
        std::abort();
    sandbox = pattern;
    std::atexit([] {
        std::error_code error;
        std::filesystem::remove_all(sandbox, error);
    });
    return sandbox;
}

} // namespace OrrinFuzz
