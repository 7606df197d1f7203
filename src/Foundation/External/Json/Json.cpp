/*
 * Moves JSON text between memory and disk; parsing and formatting are left to JsonReader and
 * JsonWriter. Saving formats the whole value first and then replaces the target by a rename.
 * Loading reads the whole file and converts it to UTF-8 by its byte-order mark, so the parser sees
 * a single encoding.
 */
#include "Foundation/External/Json/Json.h"

#include "Foundation/External/Json/JsonWriter.h"
#include "Runtime/Exception.h"
#include "Runtime/FileStream.h"
#include "Runtime/Format.h"

#include <unistd.h>

#include <filesystem>
#include <system_error>

namespace Orrin {

namespace {

void AppendUtf8(std::string& out, uint32_t cp) {
    // Surrogates and values past the last code point have no UTF-8 form, so U+FFFD stands in for
    // them.
    if (cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))
        cp = 0xFFFD;
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

// UTF-16 or UTF-32 bytes after their mark, as UTF-8; unpaired surrogates become U+FFFD.
std::string FromWide(std::string_view bytes, int unit, bool bigEndian) {
    // Builds a unit from its highest byte down: the little-endian bytes 41 00 are taken as 00,
    // then 41, giving 0x41.
    auto read = [&](size_t i) {
        uint32_t v = 0;
        for (int k = 0; k < unit; ++k) {
            uint32_t b = static_cast<uint8_t>(bytes[i + static_cast<size_t>(bigEndian ? k : unit - 1 - k)]);
            v = (v << 8) | b;
        }
        return v;
    };
    std::string out;
    size_t count = bytes.size() / static_cast<size_t>(unit);
    for (size_t n = 0; n < count; ++n) {
        uint32_t cp = read(n * static_cast<size_t>(unit));
        // Only UTF-16 has pairs. A high half without its low half is left as it is, and AppendUtf8
        // replaces it.
        if (unit == 2 && cp >= 0xD800 && cp <= 0xDBFF && n + 1 < count) {
            uint32_t low = read((n + 1) * 2);
            if (low >= 0xDC00 && low <= 0xDFFF) {
                cp = 0x10000 + ((cp - 0xD800) << 10) + (low - 0xDC00);
                ++n;
            }
        }
        AppendUtf8(out, cp);
    }
    // Leftover bytes too few for a unit show as one U+FFFD.
    if (bytes.size() % static_cast<size_t>(unit) != 0)
        AppendUtf8(out, 0xFFFD);
    return out;
}

} // namespace

void Json::ThrowWrongKind(const Runtime::Value& value, const char* target) {
    const Runtime::Type* type = value.GetType();
    throw Runtime::Exception(
        Runtime::Format("Cannot deserialize the JSON value of type '{0}' into type '{1}'.",
                        type ? type->Name() : std::string("null"), target),
        Runtime::ExceptionKind::Format);
}

std::string Json::SaveTo(const Runtime::Value& value, bool minify) {
    return JsonWriter::Write(value, minify);
}

std::vector<uint8_t> Json::SaveToBytes(const Runtime::Value& value, bool minify) {
    std::string text = JsonWriter::Write(value, minify);
    return std::vector<uint8_t>(text.begin(), text.end());
}

void Json::SaveTo(const Runtime::Value& value, const std::string& path, bool minify) {
    std::string text = JsonWriter::Write(value, minify);
    // Staying in the target's directory keeps the rename within one file system, and the process
    // id keeps two processes from sharing a temporary file.
    std::string temporary = Runtime::Format("{0}.{1}.tmp", path, static_cast<int>(getpid()));
    try {
        Runtime::FileStream file(temporary, Runtime::FileMode::Create, Runtime::FileAccess::Write);
        file.Write(text.data(), text.size());
        file.Flush();
        file.Close();
        // Comes last, once the file is written and closed, so the target's name never refers to a
        // half-written file.
        std::filesystem::rename(temporary, path);
    } catch (...) {
        std::error_code ignored;
        // The error-code form does not throw, so a failed cleanup cannot hide the original
        // exception.
        std::filesystem::remove(temporary, ignored);
        throw;
    }
}

std::string Json::ReadText(const std::string& path) {
    Runtime::FileStream file(path, Runtime::FileMode::Open, Runtime::FileAccess::Read);
    std::string bytes(static_cast<size_t>(file.Length()), '\0');
    size_t filled = 0;
    while (filled < bytes.size()) {
        size_t n = file.Read(bytes.data() + filled, bytes.size() - filled);
        // The file may end before its reported length; the resize below then cuts off the unfilled
        // rest.
        if (n == 0)
            break;
        filled += n;
    }
    bytes.resize(filled);

    std::string_view view(bytes);
    if (view.starts_with("\xEF\xBB\xBF"))
        return bytes.substr(3);
    // Must precede the UTF-16 test, whose mark FF FE is the start of this one. The explicit length
    // keeps the zero bytes in the comparison.
    if (view.starts_with(std::string_view("\xFF\xFE\x00\x00", 4)))
        return FromWide(view.substr(4), 4, false);
    if (view.starts_with(std::string_view("\x00\x00\xFE\xFF", 4)))
        return FromWide(view.substr(4), 4, true);
    if (view.starts_with("\xFF\xFE"))
        return FromWide(view.substr(2), 2, false);
    if (view.starts_with("\xFE\xFF"))
        return FromWide(view.substr(2), 2, true);
    return bytes;
}

} // namespace Orrin
