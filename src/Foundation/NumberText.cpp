/*
 * Builds the text of a number from the shortest scientific form that std::to_chars gives. Append
 * splits that form into sign, bare digits and decimal exponent, then lays the digits out again in
 * fixed-point or exponent notation.
 */
#include "Foundation/NumberText.h"

#include <charconv>
#include <cstdlib>
#include <string_view>

namespace Orrin {

void NumberText::Append(std::string& out, double value, bool single) {
    char buffer[64];
    std::to_chars_result result;
    if (single)
        result = std::to_chars(buffer, buffer + sizeof buffer, static_cast<float>(value),
                               std::chars_format::scientific);
    else
        result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific);
    std::string_view text(buffer, static_cast<size_t>(result.ptr - buffer));

    bool negative = text.front() == '-';
    if (negative)
        text.remove_prefix(1);
    size_t ePos = text.find('e');
    char digits[32];
    size_t count = 0;
    // Drops the point: "1.2345e+02" leaves the digits "12345" and the exponent 2.
    for (char c : text.substr(0, ePos)) {
        if (c != '.')
            digits[count++] = c;
    }
    int exponent = 0;
    std::string_view exponentText = text.substr(ePos + 1);
    // std::from_chars accepts a minus sign but no plus sign.
    if (exponentText.front() == '+')
        exponentText.remove_prefix(1);
    std::from_chars(exponentText.data(), exponentText.data() + exponentText.size(), exponent);
    while (count > 1 && digits[count - 1] == '0')
        --count;

    if (negative)
        out += '-';
    int limit = single ? 7 : 15;
    // As a float, 1234567 has exponent 6 and stays fixed-point, while 10000000 has exponent 7 and
    // becomes "1E+07".
    if (exponent < -4 || exponent >= limit) {
        out += digits[0];
        if (count > 1) {
            out += '.';
            out.append(digits + 1, count - 1);
        }
        out += 'E';
        out += exponent < 0 ? '-' : '+';
        int magnitude = std::abs(exponent);
        if (magnitude < 10)
            out += '0';
        char e[8];
        auto [end, ec] = std::to_chars(e, e + sizeof e, magnitude);
        out.append(e, end);
    } else if (exponent < 0) {
        out += "0.";
        // For 0.00123 the digits are "123" and the exponent is -3, so two zeros follow the point.
        out.append(static_cast<size_t>(-exponent - 1), '0');
        out.append(digits, count);
    } else {
        size_t intDigits = static_cast<size_t>(exponent) + 1;
        // 1500 has digits "15" and exponent 3: four integer digits, two of them filled up with
        // zeros.
        if (count <= intDigits) {
            out.append(digits, count);
            out.append(intDigits - count, '0');
        } else {
            out.append(digits, intDigits);
            out += '.';
            out.append(digits + intDigits, count - intDigits);
        }
    }
}

} // namespace Orrin
