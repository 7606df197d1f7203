/*
 * Formats four integer edge offsets as text and grows or shrinks a rectangle by them. Both
 * ToString forms end in FormatInt, which reads a format as one letter with an optional precision
 * of one or two digits and throws a Format exception for what it does not accept. Add and Remove
 * move the same edges in opposite directions.
 */
#include "Engine/Services/RectOffset.h"
#include "Runtime/Exception.h"

#include <cctype>
#include <cstdio>
#include <cstdlib>

ORRIN_DEFINE_OBJECT_TYPE(Engine::RectOffset, "RectOffset", Runtime::Object)

namespace Engine {

namespace {

// Being noreturn lets FormatInt end in a call to this without a return value after its switch.
[[noreturn]] void BadFormat(std::string_view format) {
    throw Runtime::Exception("Format specifier was invalid: '" + std::string(format) + "'",
                             Runtime::ExceptionKind::Format);
}

// A comma goes before a digit when the count of digits from it to the end is a multiple of three.
// The value is whole, so its decimals are just zeros: -1234 with 2 decimals gives -1,234.00.
std::string Grouped(long long v, int decimals) {
    // The parameter is a long long so that the lowest int can be negated without overflow.
    std::string digits = std::to_string(v < 0 ? -v : v);
    std::string out;
    for (size_t i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0)
            out += ',';
        out += digits[i];
    }
    if (decimals > 0)
        out += "." + std::string(static_cast<size_t>(decimals), '0');
    return (v < 0 ? "-" : "") + out;
}

std::string FormatInt(int value, std::string_view format) {
    if (format.empty() || format == "G" || format == "g")
        return std::to_string(value);
    char kind = format[0];
    int precision = -1;
    if (format.size() > 1) {
        std::string digits(format.substr(1));
        for (char c : digits) {
            // isdigit is undefined for negative values other than EOF, hence the cast to unsigned
            // char.
            if (!std::isdigit(static_cast<unsigned char>(c)))
                BadFormat(format);
        }
        // Two digits cap the precision at 99, which keeps the longest output within the 160-byte
        // buffer below.
        if (digits.size() > 2)
            BadFormat(format);
        precision = std::atoi(digits.c_str());
    }
    char buffer[160];
    switch (kind) {
    case 'D':
    case 'd':
        // The printf width counts the minus sign, so a negative value gets one more: D3 turns -5
        // into -005.
        std::snprintf(buffer, sizeof buffer, "%0*d", precision < 0 ? 1 : precision + (value < 0 ? 1 : 0),
                      value);
        return buffer;
    case 'X':
    case 'x':
        // Negative values print as their 32-bit two's complement, so -1 becomes FFFFFFFF.
        std::snprintf(buffer, sizeof buffer, kind == 'X' ? "%0*X" : "%0*x", precision < 0 ? 1 : precision,
                      static_cast<unsigned>(value));
        return buffer;
    case 'F':
    case 'f':
        std::snprintf(buffer, sizeof buffer, "%.*f", precision < 0 ? 2 : precision,
                      static_cast<double>(value));
        return buffer;
    case 'N':
    case 'n':
        return Grouped(value, precision < 0 ? 2 : precision);
    default:
        BadFormat(format);
    }
}

} // namespace

std::string RectOffset::ToString() const {
    return ToString("");
}

std::string RectOffset::ToString(std::string_view format) const {
    return "RectOffset (l:" + FormatInt(left, format) + " r:" + FormatInt(right, format) +
           " t:" + FormatInt(top, format) + " b:" + FormatInt(bottom, format) + ")";
}

Rect RectOffset::Add(const Rect& rect) const {
    // Left and top push the minimum edges out, right and bottom the maximum ones. With left 5 and
    // right 10, an x span of 0 to 100 becomes -5 to 110.
    return Rect::MinMaxRect(
        rect.get_xMin() - static_cast<float>(left), rect.get_yMin() - static_cast<float>(top),
        rect.get_xMax() + static_cast<float>(right), rect.get_yMax() + static_cast<float>(bottom));
}

Rect RectOffset::Remove(const Rect& rect) const {
    return Rect::MinMaxRect(
        rect.get_xMin() + static_cast<float>(left), rect.get_yMin() + static_cast<float>(top),
        rect.get_xMax() - static_cast<float>(right), rect.get_yMax() - static_cast<float>(bottom));
}

} // namespace Engine
