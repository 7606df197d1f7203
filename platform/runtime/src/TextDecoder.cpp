/*
 * Turns UTF-8, UTF-16 or UTF-32 bytes into UTF-8 text, piece by piece. Detect picks the encoding
 * and the length of the mark to skip, Decode takes pieces of any size, and Finish must follow the
 * last one. Between calls, pending_ keeps the bytes of an incomplete unit and highSurrogate_ the
 * first half of a UTF-16 pair.
 */
#include "Runtime/TextDecoder.h"

#include "Runtime/TextEncoding.h"

#include <algorithm>
#include <initializer_list>

namespace Runtime {

namespace {

bool StartsWith(std::span<const uint8_t> bytes, std::initializer_list<uint8_t> mark) {
    return bytes.size() >= mark.size() && std::equal(mark.begin(), mark.end(), bytes.begin());
}

// Gives bytes per code unit, not per character: a UTF-16 pair is two units of 2.
size_t UnitSize(TextDecoder::Encoding encoding) {
    switch (encoding) {
    case TextDecoder::Encoding::Utf16LE:
    case TextDecoder::Encoding::Utf16BE:
        return 2;
    case TextDecoder::Encoding::Utf32LE:
    case TextDecoder::Encoding::Utf32BE:
        return 4;
    default:
        return 1;
    }
}

// Builds the unit byte by byte, so neither alignment nor the machine's byte order matters. Bytes
// 3D D8 read as UTF-16 LE give 0xD83D. UTF-8 must not come here, as the default case reads four
// bytes.
uint32_t ReadUnit(const uint8_t* p, TextDecoder::Encoding encoding) {
    switch (encoding) {
    case TextDecoder::Encoding::Utf16LE:
        return uint32_t(p[1]) << 8 | p[0];
    case TextDecoder::Encoding::Utf16BE:
        return uint32_t(p[0]) << 8 | p[1];
    case TextDecoder::Encoding::Utf32LE:
        return uint32_t(p[3]) << 24 | uint32_t(p[2]) << 16 | uint32_t(p[1]) << 8 | p[0];
    default:
        return uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | p[3];
    }
}

} // namespace

TextDecoder::Encoding TextDecoder::Detect(std::span<const uint8_t> bytes, size_t& markLength) noexcept {
    // UTF-32 LE's mark begins with UTF-16 LE's, so the longer marks are tried first.
    if (StartsWith(bytes, {0xFF, 0xFE, 0x00, 0x00})) {
        markLength = 4;
        return Encoding::Utf32LE;
    }
    if (StartsWith(bytes, {0x00, 0x00, 0xFE, 0xFF})) {
        markLength = 4;
        return Encoding::Utf32BE;
    }
    if (StartsWith(bytes, {0xEF, 0xBB, 0xBF})) {
        markLength = 3;
        return Encoding::Utf8;
    }
    if (StartsWith(bytes, {0xFF, 0xFE})) {
        markLength = 2;
        return Encoding::Utf16LE;
    }
    if (StartsWith(bytes, {0xFE, 0xFF})) {
        markLength = 2;
        return Encoding::Utf16BE;
    }
    // With no mark the bytes are taken as UTF-8 and nothing is skipped.
    markLength = 0;
    return Encoding::Utf8;
}

std::string TextDecoder::DecodeAll(std::span<const uint8_t> bytes) {
    size_t mark = 0;
    TextDecoder decoder(Detect(bytes, mark));
    std::string out;
    out.reserve(bytes.size());
    decoder.Decode(bytes.subspan(mark), out);
    decoder.Finish(out);
    return out;
}

void TextDecoder::Unit(uint32_t unit, std::string& out) {
    bool utf16 = encoding_ == Encoding::Utf16LE || encoding_ == Encoding::Utf16BE;
    // A low surrogate completes the pair: D83D then DE00 gives 0x10000 + 0xF400 + 0x200 = U+1F600.
    // Any other unit turns the waiting half into U+FFFD and is then handled as usual below.
    if (highSurrogate_ != 0) {
        uint32_t high = highSurrogate_;
        highSurrogate_ = 0;
        if (unit >= 0xDC00 && unit <= 0xDFFF) {
            out += TextEncoding::EncodeCodePoint(0x10000 + ((high - 0xD800) << 10) + (unit - 0xDC00));
            return;
        }
        out += TextEncoding::EncodeCodePoint(TextEncoding::REPLACEMENT_CHARACTER);
    }
    if (utf16 && unit >= 0xD800 && unit <= 0xDBFF) {
        highSurrogate_ = unit;
        return;
    }
    // EncodeCodePoint gives U+FFFD for lone low surrogates and values past U+10FFFF.
    out += TextEncoding::EncodeCodePoint(unit);
}

void TextDecoder::Decode(std::span<const uint8_t> bytes, std::string& out) {
    // UTF-8 passes through unchecked, so a character split between two pieces joins up again in
    // the output.
    if (encoding_ == Encoding::Utf8) {
        out.append(reinterpret_cast<const char*>(bytes.data()), bytes.size());
        return;
    }
    size_t size = UnitSize(encoding_);
    size_t i = 0;
    // Completes the unit left by the last call first; resetting pendingCount_ ends the loop. If
    // the piece is too short, the loops below find nothing left.
    while (pendingCount_ > 0 && i < bytes.size()) {
        pending_[pendingCount_++] = bytes[i++];
        if (pendingCount_ == size) {
            pendingCount_ = 0;
            Unit(ReadUnit(pending_, encoding_), out);
        }
    }
    for (; i + size <= bytes.size(); i += size)
        Unit(ReadUnit(bytes.data() + i, encoding_), out);
    // At most size - 1 bytes remain here, 3 for UTF-32, and they wait for the next call.
    for (; i < bytes.size(); ++i)
        pending_[pendingCount_++] = bytes[i];
}

void TextDecoder::Finish(std::string& out) {
    // A lone high surrogate and leftover bytes together give one U+FFFD, not two.
    if (highSurrogate_ != 0 || pendingCount_ != 0)
        out += TextEncoding::EncodeCodePoint(TextEncoding::REPLACEMENT_CHARACTER);
    highSurrogate_ = 0;
    pendingCount_ = 0;
}

} // namespace Runtime
