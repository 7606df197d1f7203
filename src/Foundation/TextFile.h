#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Runtime {
class Stream;
}

namespace Orrin {

// Whole-file and whole-stream reads and writes of the table and Lua-text tools.
class TextFile {
public:
    // Text from bytes: UTF-8 unless a byte-order mark names UTF-8, UTF-16 or UTF-32 (the mark is dropped).
    static std::string Decode(std::span<const uint8_t> bytes);

    static std::vector<uint8_t> ReadAllBytes(const std::string& path);
    // Reads the stream from its position to its end; the stream stays open.
    static std::vector<uint8_t> ReadToEnd(Runtime::Stream& stream);

    // Replaces the file's content as a whole: the bytes go to a temporary file beside it, which is flushed
    // and renamed over the path, so a crash leaves either the old or the new file, never a torn one.
    static void WriteAtomically(const std::string& path, std::span<const uint8_t> bytes);
    static void WriteAtomically(const std::string& path, std::string_view text);
};

} // namespace Orrin
