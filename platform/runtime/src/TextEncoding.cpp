/*
 * Converts text between UTF-8, UTF-16 and CP936, and checks or repairs UTF-8. The UTF-8 readers
 * step through their input with NextCodePoint, while EncodeCodePoint writes single characters. The
 * CP936 conversions go through iconv in Convert, with a callback that decides how bad input is
 * replaced. Malformed input gives substitutes, not exceptions; a conversion iconv does not offer
 * throws.
 */
#include "Runtime/TextEncoding.h"
#include "Runtime/Exception.h"

#include <cerrno>
#include <cstring>
#include <iconv.h>
#include <memory>

namespace Runtime {

// Requires position < bytes.size() and moves it forward by at least one byte, so callers' loops
// end. A malformed sequence gives U+FFFD with position at the first byte that did not fit: E2 82
// 41 stops at 41, which is then read as 'A'.
char32_t TextEncoding::NextCodePoint(std::string_view bytes, size_t& position) noexcept {
    auto at = [&](size_t i) { return static_cast<unsigned char>(bytes[i]); };
    unsigned char lead = at(position++);
    if (lead < 0x80)
        return lead;
    int more;
    char32_t code;
    // The accepted range of the second byte excludes overlong forms, surrogates and values past U+10FFFF.
    unsigned char low = 0x80;
    unsigned char high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        more = 1;
        code = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        more = 2;
        code = lead & 0x0F;
        // E0 80 would start an overlong form, so A0 is the lowest second byte; ED A0 would start a
        // surrogate, so 9F is the highest.
        if (lead == 0xE0)
            low = 0xA0;
        else if (lead == 0xED)
            high = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        more = 3;
        code = lead & 0x07;
        if (lead == 0xF0)
            low = 0x90;
        else if (lead == 0xF4)
            high = 0x8F;
    } else {
        // Stray continuation bytes end here, as do C0 and C1, which could only begin overlong
        // forms, and F5 upward, which would pass U+10FFFF.
        return REPLACEMENT_CHARACTER;
    }
    for (int i = 0; i < more; ++i) {
        if (position >= bytes.size())
            return REPLACEMENT_CHARACTER;
        unsigned char c = at(position);
        if (c < low || c > high)
            return REPLACEMENT_CHARACTER;
        // The narrowed range holds for the second byte alone; later ones may be anything from 80
        // to BF.
        low = 0x80;
        high = 0xBF;
        code = (code << 6) | (c & 0x3F);
        ++position;
    }
    return code;
}

bool TextEncoding::IsValidUtf8(std::string_view bytes) noexcept {
    size_t position = 0;
    while (position < bytes.size()) {
        size_t start = position;
        // U+FFFD may really be in the text, encoded as EF BF BD, so it counts as an error only if
        // the consumed bytes differ.
        if (NextCodePoint(bytes, position) == REPLACEMENT_CHARACTER &&
            bytes.substr(start, position - start) != "\xEF\xBF\xBD")
            return false;
    }
    return true;
}

// Surrogates and values past U+10FFFF become U+FFFD, so the result is valid UTF-8. For U+20AC the
// three-byte branch gives E2 82 AC.
std::string TextEncoding::EncodeCodePoint(char32_t code) {
    if ((code >= 0xD800 && code <= 0xDFFF) || code > 0x10FFFF)
        code = REPLACEMENT_CHARACTER;
    std::string out;
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        out += static_cast<char>(0xC0 | (code >> 6));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        out += static_cast<char>(0xE0 | (code >> 12));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (code >> 18));
        out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
    return out;
}

// Copies valid sequences as they are and puts one U+FFFD for each malformed run that NextCodePoint
// consumes.
std::string TextEncoding::DecodeUtf8(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size());
    size_t position = 0;
    while (position < bytes.size()) {
        size_t start = position;
        char32_t code = NextCodePoint(bytes, position);
        if (code == REPLACEMENT_CHARACTER)
            out += "\xEF\xBF\xBD";
        else
            out.append(bytes.substr(start, position - start));
    }
    return out;
}

std::u16string TextEncoding::Utf8ToUtf16(std::string_view utf8) {
    std::u16string out;
    out.reserve(utf8.size());
    size_t position = 0;
    while (position < utf8.size()) {
        char32_t code = NextCodePoint(utf8, position);
        if (code >= 0x10000) {
            // U+1F600 less 0x10000 is 0xF600; its top ten bits give D83D and its low ten DE00.
            code -= 0x10000;
            out += static_cast<char16_t>(0xD800 + (code >> 10));
            out += static_cast<char16_t>(0xDC00 + (code & 0x3FF));
        } else {
            out += static_cast<char16_t>(code);
        }
    }
    return out;
}

std::string TextEncoding::Utf16ToUtf8(std::u16string_view utf16) {
    std::string out;
    out.reserve(utf16.size());
    for (size_t i = 0; i < utf16.size(); ++i) {
        char32_t code = utf16[i];
        // Joins a high surrogate with the low one after it and skips the latter. An unpaired half
        // is left as it is, and EncodeCodePoint makes it U+FFFD.
        if (code >= 0xD800 && code <= 0xDBFF && i + 1 < utf16.size() && utf16[i + 1] >= 0xDC00 &&
            utf16[i + 1] <= 0xDFFF) {
            code = 0x10000 + ((code - 0xD800) << 10) + (utf16[i + 1] - 0xDC00);
            ++i;
        }
        out += EncodeCodePoint(code);
    }
    return out;
}

namespace {

// iconv_t is held as a void pointer so that unique_ptr closes the descriptor, also when Convert
// throws.
struct IconvCloser {
    void operator()(void* cd) const { iconv_close(static_cast<iconv_t>(cd)); }
};
using IconvHandle = std::unique_ptr<void, IconvCloser>;

IconvHandle OpenIconv(const char* to, const char* from) {
    iconv_t cd = iconv_open(to, from);
    // iconv_open reports failure with -1, not null, so this must be tested before the handle is
    // wrapped.
    if (cd == reinterpret_cast<iconv_t>(-1))
        throw Exception(std::string("Encoding conversion from ") + from + " to " + to +
                            " is not available: " + std::strerror(errno),
                        ExceptionKind::NotSupported);
    return IconvHandle(cd);
}

// Converts with iconv; at each sequence iconv cannot take, `onInvalid` appends a substitute and says how
// many input bytes to skip.
template <class OnInvalid>
std::string Convert(const char* to, const char* from, std::string_view input, OnInvalid onInvalid) {
    IconvHandle cd = OpenIconv(to, from);
    std::string out;
    char buffer[4096];
    auto* in = const_cast<char*>(input.data());
    size_t inLeft = input.size();
    while (inLeft > 0) {
        char* dst = buffer;
        size_t dstLeft = sizeof buffer;
        size_t rc = iconv(static_cast<iconv_t>(cd.get()), &in, &inLeft, &dst, &dstLeft);
        // Output made before an error is kept: iconv has already moved `in` past the bytes it
        // converted.
        out.append(buffer, static_cast<size_t>(dst - buffer));
        if (rc != static_cast<size_t>(-1))
            continue;
        // The buffer was full; the next turn goes on from `in` with an empty one.
        if (errno == E2BIG)
            continue;
        // EILSEQ, or EINVAL for a sequence cut off at the end of the input.
        size_t skip = onInvalid(std::string_view(in, inLeft), out);
        in += skip;
        inLeft -= skip;
        // Puts iconv back in its initial state, so the bad sequence does not affect what follows.
        iconv(static_cast<iconv_t>(cd.get()), nullptr, nullptr, nullptr, nullptr);
    }
    return out;
}

} // namespace

std::string TextEncoding::Utf8ToCp936(std::string_view utf8) {
    return Convert("CP936", "UTF-8", utf8, [](std::string_view rest, std::string& out) {
        // Skips the whole character, so a four-byte one that CP936 lacks gives one '?' and not
        // four.
        size_t position = 0;
        NextCodePoint(rest, position);
        out += '?';
        return position;
    });
}

std::string TextEncoding::Cp936ToUtf8(std::string_view cp936) {
    return Convert("UTF-8", "CP936", cp936, [](std::string_view, std::string& out) {
        out += "\xEF\xBF\xBD";
        // Skips one byte, so the byte after a bad lead byte gets its own chance to be read.
        return size_t{1};
    });
}

} // namespace Runtime
