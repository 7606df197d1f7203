#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace Runtime {

// Conversions between the encodings the system meets: UTF-8 (every string inside), UTF-16 (chars
// crossing to scripts, and the engine's text) and code page 936 (the Windows console's Chinese text).
// Malformed input never fails a conversion: each maximal malformed run becomes U+FFFD when decoding,
// and a character code page 936 cannot hold becomes "?" when encoding.
class TextEncoding {
public:
    TextEncoding() = delete;

    static constexpr char32_t REPLACEMENT_CHARACTER = 0xFFFD;

    static bool IsValidUtf8(std::string_view bytes) noexcept;
    // The bytes as valid UTF-8: well-formed sequences kept, each malformed one replaced by U+FFFD.
    static std::string DecodeUtf8(std::string_view bytes);
    static std::string DecodeUtf8(const char* bytes, size_t length) {
        return DecodeUtf8(std::string_view(bytes, length));
    }

    static std::u16string Utf8ToUtf16(std::string_view utf8);
    // Unpaired surrogates become U+FFFD.
    static std::string Utf16ToUtf8(std::u16string_view utf16);
    // One code point in UTF-8; surrogates and values past U+10FFFF give U+FFFD.
    static std::string EncodeCodePoint(char32_t codePoint);

    // Code page 936 (GBK) through iconv.
    static std::string Utf8ToCp936(std::string_view utf8);
    static std::string Cp936ToUtf8(std::string_view cp936);

    // Decodes the code point at `position`, moving past it (or past the malformed run, giving U+FFFD).
    static char32_t NextCodePoint(std::string_view bytes, size_t& position) noexcept;
};

} // namespace Runtime
