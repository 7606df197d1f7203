/*
 * Reads whole files or streams into memory, turns bytes into UTF-8 text by their byte order mark,
 * and replaces files in one step. Decoding goes through one of two wide-character decoders, which
 * share a single UTF-8 encoder that also substitutes invalid code points. Writing fills a
 * temporary file next to the target and renames it over the target only after it has been closed.
 * Apart from the counter behind temporary names, no state is kept between calls.
 */
#include "Foundation/External/Etc/TextFile.h"

#include "Runtime/Exception.h"
#include "Runtime/FileStream.h"
#include "Runtime/Format.h"
#include "Runtime/Stream.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <initializer_list>
#include <unistd.h>

namespace Orrin {

namespace {

constexpr uint32_t REPLACEMENT = 0xFFFD;

// Writes one to four bytes: a lead byte holding the top bits, then six bits per following byte.
// 0x20AC takes the three-byte branch and gives E2 82 AC.
void AppendUtf8(std::string& out, uint32_t code) {
    // Surrogates and values above 0x10FFFF have no valid UTF-8 form. Replacing them here lets both
    // decoders pass on raw units unchecked.
    if (code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
        code = REPLACEMENT;
    if (code < 0x80) {
        out.push_back(static_cast<char>(code));
    } else if (code < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (code >> 6)));
        out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
    } else if (code < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (code >> 12)));
        out.push_back(static_cast<char>(0x80 | ((code >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (code >> 18)));
        out.push_back(static_cast<char>(0x80 | ((code >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((code >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
    }
}

std::string DecodeUtf16(std::span<const uint8_t> bytes, bool bigEndian) {
    std::string out;
    out.reserve(bytes.size());
    auto unit = [&](size_t i) -> uint32_t {
        return bigEndian ? (uint32_t(bytes[i]) << 8 | bytes[i + 1])
                         : (uint32_t(bytes[i + 1]) << 8 | bytes[i]);
    };
    size_t i = 0;
    for (; i + 1 < bytes.size(); i += 2) {
        uint32_t u = unit(i);
        // The bound makes sure the second unit is complete before it is read. D83D DE00 combines
        // as 0x10000 + (0x3D << 10) + 0x200 = 0x1F600. If no low half follows, the unit falls
        // through alone and AppendUtf8 replaces it; the next unit is then decoded on its own.
        if (u >= 0xD800 && u <= 0xDBFF && i + 3 < bytes.size()) {
            uint32_t low = unit(i + 2);
            if (low >= 0xDC00 && low <= 0xDFFF) {
                AppendUtf8(out, 0x10000 + ((u - 0xD800) << 10) + (low - 0xDC00));
                // Skips the low half, in addition to the loop's own step of two.
                i += 2;
                continue;
            }
        }
        AppendUtf8(out, u);
    }
    // An odd last byte is half a unit; it shows up as one replacement character instead of
    // vanishing.
    if (i < bytes.size())
        AppendUtf8(out, REPLACEMENT);
    return out;
}

std::string DecodeUtf32(std::span<const uint8_t> bytes, bool bigEndian) {
    std::string out;
    out.reserve(bytes.size());
    size_t i = 0;
    for (; i + 3 < bytes.size(); i += 4) {
        uint32_t u = bigEndian ? (uint32_t(bytes[i]) << 24 | uint32_t(bytes[i + 1]) << 16 |
                                  uint32_t(bytes[i + 2]) << 8 | bytes[i + 3])
                               : (uint32_t(bytes[i + 3]) << 24 | uint32_t(bytes[i + 2]) << 16 |
                                  uint32_t(bytes[i + 1]) << 8 | bytes[i]);
        AppendUtf8(out, u);
    }
    // One to three leftover bytes give a single replacement character together.
    if (i < bytes.size())
        AppendUtf8(out, REPLACEMENT);
    return out;
}

bool StartsWith(std::span<const uint8_t> bytes, std::initializer_list<uint8_t> mark) {
    if (bytes.size() < mark.size())
        return false;
    return std::equal(mark.begin(), mark.end(), bytes.begin());
}

} // namespace

// The four-byte little-endian mark FF FE 00 00 begins with the UTF-16 mark FF FE, so it has to be
// tested first; otherwise such UTF-32 text would be decoded as UTF-16.
std::string TextFile::Decode(std::span<const uint8_t> bytes) {
    if (StartsWith(bytes, {0xEF, 0xBB, 0xBF}))
        bytes = bytes.subspan(3);
    else if (StartsWith(bytes, {0xFF, 0xFE, 0x00, 0x00}))
        return DecodeUtf32(bytes.subspan(4), false);
    else if (StartsWith(bytes, {0x00, 0x00, 0xFE, 0xFF}))
        return DecodeUtf32(bytes.subspan(4), true);
    else if (StartsWith(bytes, {0xFF, 0xFE}))
        return DecodeUtf16(bytes.subspan(2), false);
    else if (StartsWith(bytes, {0xFE, 0xFF}))
        return DecodeUtf16(bytes.subspan(2), true);
    // Reached with a UTF-8 mark, already cut off, or with no mark at all. The bytes are copied as
    // they are, so invalid UTF-8 passes through unchanged.
    return std::string(reinterpret_cast<const char*>(bytes.data()), bytes.size());
}

std::vector<uint8_t> TextFile::ReadAllBytes(const std::string& path) {
    Runtime::FileStream file(path, Runtime::FileMode::Open, Runtime::FileAccess::Read);
    return ReadToEnd(file);
}

// Reads from the current position, not from the start. The length merely sizes the buffer; the end
// is known by a read of zero bytes, so short reads and streams that cannot seek work too.
std::vector<uint8_t> TextFile::ReadToEnd(Runtime::Stream& stream) {
    std::vector<uint8_t> bytes;
    if (stream.CanSeek()) {
        int64_t rest = stream.Length() - stream.Position();
        if (rest > 0)
            bytes.reserve(static_cast<size_t>(rest));
    }
    uint8_t buffer[1 << 16];
    for (;;) {
        size_t n = stream.Read(buffer, sizeof buffer);
        if (n == 0)
            break;
        bytes.insert(bytes.end(), buffer, buffer + n);
    }
    return bytes;
}

void TextFile::WriteAtomically(const std::string& path, std::span<const uint8_t> bytes) {
    // Together with the process id this gives each call its own temporary name, even when threads
    // save the same path at once.
    static std::atomic<uint64_t> counter{0};
    std::string temp = Runtime::Format("{0}.{1}.{2}.tmp", path, static_cast<int64_t>(getpid()), counter++);
    try {
        // The temporary file lies in the target's folder because rename cannot cross file systems.
        // Flush and Close are inside the try block so that an error they raise stops the
        // replacement.
        Runtime::FileStream file(temp, Runtime::FileMode::CreateNew, Runtime::FileAccess::Write);
        file.Write(bytes.data(), bytes.size());
        file.Flush();
        file.Close();
    } catch (...) {
        std::remove(temp.c_str());
        throw;
    }
    if (std::rename(temp.c_str(), path.c_str()) != 0) {
        // Saved at once, because std::remove may change errno before the message is built.
        int error = errno;
        std::remove(temp.c_str());
        throw Runtime::Exception(Runtime::Format("Could not replace {0}: {1}", path, std::strerror(error)),
                                 Runtime::ExceptionKind::IO);
    }
}

void TextFile::WriteAtomically(const std::string& path, std::string_view text) {
    WriteAtomically(path, std::span(reinterpret_cast<const uint8_t*>(text.data()), text.size()));
}

} // namespace Orrin
