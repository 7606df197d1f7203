/*
 * Turns characters, doubles and format strings with numbered placeholders into text. FormatArgs
 * takes arguments that are already strings, so converting values comes first and filling in the
 * placeholders second.
 */
#include "Runtime/Format.h"
#include "Runtime/Exception.h"

#include <cmath>

namespace Runtime {

// Encodes one UTF-16 unit as UTF-8 in one to three bytes. 0xE9 gives C3 A9, and 0x20AC gives E2 82
// AC.
std::string ToText(char16_t c) {
    std::string out;
    auto code = static_cast<uint32_t>(c);
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        out += static_cast<char>(0xC0 | (code >> 6));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (code >> 12));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
    return out;
}

// NaN and the infinities are handled first because to_chars spells them differently. For the rest
// it writes the shortest digits that read back as the same double, at most 24 characters, so the
// buffer is large enough.
std::string ToText(double d) {
    if (std::isnan(d))
        return "NaN";
    if (std::isinf(d))
        return d > 0 ? "Infinity" : "-Infinity";
    char buffer[32];
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, d);
    return std::string(buffer, end);
}

// Replaces {n} with args[n]; "{{" and "}}" stand for single braces, so "{{0}}" gives "{0}". A
// closing brace on its own throws.
std::string FormatArgs(std::string_view format, const std::string* args, size_t count) {
    std::string out;
    out.reserve(format.size() + 16 * count);
    for (size_t i = 0; i < format.size(); ++i) {
        char c = format[i];
        if (c == '}') {
            if (i + 1 < format.size() && format[i + 1] == '}') {
                out += '}';
                ++i;
                continue;
            }
            throw Exception("Input string was not in a correct format.", ExceptionKind::Format);
        }
        if (c != '{') {
            out += c;
            continue;
        }
        if (i + 1 < format.size() && format[i + 1] == '{') {
            out += '{';
            ++i;
            continue;
        }
        size_t index = 0;
        size_t j = i + 1;
        bool digits = false;
        while (j < format.size() && format[j] >= '0' && format[j] <= '9') {
            index = index * 10 + static_cast<size_t>(format[j] - '0');
            digits = true;
            ++j;
        }
        // Only digits may stand between the braces, so "{}", "{0:X}", an unclosed "{0" and an
        // index equal to count all throw.
        if (!digits || j >= format.size() || format[j] != '}' || index >= count)
            throw Exception(
                "Index (zero based) must be greater than or equal to zero and less than the size of "
                "the argument list.",
                ExceptionKind::Format);
        out += args[index];
        // Continues from the closing brace, which the loop's ++i then steps over. The inserted
        // text is not scanned, so braces inside an argument stay as they are.
        i = j;
    }
    return out;
}

} // namespace Runtime
