#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

namespace Runtime {

// Bytes of text to UTF-8, in pieces: the encoding is UTF-8 unless a byte-order mark at the start names
// UTF-8, UTF-16 or UTF-32 (either byte order); the mark itself is no text. UTF-8 passes through as it is;
// a code unit split between two pieces is completed by the next one, and a unit or surrogate left
// incomplete at the end, or a code point outside Unicode, becomes U+FFFD.
class TextDecoder {
public:
    enum class Encoding { Utf8, Utf16LE, Utf16BE, Utf32LE, Utf32BE };

    // The encoding a text starting with `bytes` has, and the length of its mark (0 without one). Four bytes
    // decide every case; fewer are enough for a text that short.
    static Encoding Detect(std::span<const uint8_t> bytes, size_t& markLength) noexcept;
    // Decodes a whole text, its mark dropped.
    static std::string DecodeAll(std::span<const uint8_t> bytes);

    explicit TextDecoder(Encoding encoding) noexcept : encoding_(encoding) {}

    Encoding GetEncoding() const noexcept { return encoding_; }
    // Appends the text of the next piece.
    void Decode(std::span<const uint8_t> bytes, std::string& out);
    // Appends what an incomplete end stands for; the decoder then starts afresh.
    void Finish(std::string& out);

private:
    void Unit(uint32_t unit, std::string& out);

    Encoding encoding_;
    uint8_t pending_[4] = {};
    size_t pendingCount_ = 0;
    uint32_t highSurrogate_ = 0;
};

} // namespace Runtime
