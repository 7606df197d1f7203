#include "Foundation/UTF8.h"

#include <cstring>

namespace Orrin {

namespace {

constexpr std::string_view REPLACEMENT = "\xEF\xBF\xBD";

// The length of the well-formed sequence starting at s[i], or 0 when it is malformed; `maximal` gets the
// number of bytes that form the longest invalid prefix, which one U+FFFD replaces.
size_t SequenceLength(std::string_view s, size_t i, size_t& maximal) {
    auto byte = [&](size_t k) { return static_cast<uint8_t>(s[k]); };
    uint8_t lead = byte(i);
    maximal = 1;
    if (lead < 0x80)
        return 1;
    size_t need;
    uint8_t lo = 0x80, hi = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        need = 1;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        need = 2;
        if (lead == 0xE0)
            lo = 0xA0; // overlong
        else if (lead == 0xED)
            hi = 0x9F; // surrogates
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        need = 3;
        if (lead == 0xF0)
            lo = 0x90; // overlong
        else if (lead == 0xF4)
            hi = 0x8F; // beyond U+10FFFF
    } else {
        return 0;
    }
    for (size_t k = 1; k <= need; ++k) {
        if (i + k >= s.size())
            return 0;
        uint8_t b = byte(i + k);
        uint8_t low = k == 1 ? lo : 0x80, high = k == 1 ? hi : 0xBF;
        if (b < low || b > high)
            return 0;
        maximal = k + 1;
    }
    return need + 1;
}

} // namespace

std::unique_ptr<char[]> UTF8::Encode(std::optional<std::string_view> content) {
    if (!content)
        return nullptr;
    auto buffer = std::make_unique<char[]>(content->size() + 1);
    std::memcpy(buffer.get(), content->data(), content->size());
    buffer[content->size()] = '\0';
    return buffer;
}

std::optional<std::string> UTF8::Decode(const void* p, uint32_t length) {
    if (!p)
        return std::nullopt;
    const char* bytes = static_cast<const char*>(p);
    size_t count = length == UNTIL_NUL ? std::strlen(bytes) : length;
    return Sanitize(std::string_view(bytes, count));
}

std::string UTF8::Sanitize(std::string_view bytes) {
    std::string text;
    text.reserve(bytes.size());
    size_t i = 0;
    while (i < bytes.size()) {
        size_t maximal = 1;
        size_t n = SequenceLength(bytes, i, maximal);
        if (n == 0) {
            text += REPLACEMENT;
            // A partial sequence cut short by an invalid byte or by the end is one character.
            i += maximal;
            continue;
        }
        text.append(bytes.substr(i, n));
        i += n;
    }
    return text;
}

} // namespace Orrin
