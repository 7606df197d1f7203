/*
 * Trims, splits and compares text byte by byte. Trim returns a view into the caller's text, valid
 * only while that text lives, whereas Split copies its fields.
 */
#include "Foundation/StringUtil.h"

#include <algorithm>
#include <cctype>

namespace Orrin {

std::string_view StringUtil::Trim(std::string_view text) {
    constexpr std::string_view SPACE = " \t\r\n\v\f";
    auto first = text.find_first_not_of(SPACE);
    if (first == std::string_view::npos)
        return {};
    auto last = text.find_last_not_of(SPACE);
    // For "  ab " first is 2 and last is 3, giving length 2.
    return text.substr(first, last - first + 1);
}

std::vector<std::string> StringUtil::Split(std::string_view text, char separator) {
    std::vector<std::string> fields;
    size_t start = 0;
    for (;;) {
        size_t at = text.find(separator, start);
        fields.emplace_back(
            text.substr(start, at == std::string_view::npos ? std::string_view::npos : at - start));
        if (at == std::string_view::npos)
            return fields;
        // After a trailing separator start equals the size, so the next pass adds one empty field
        // and ends.
        start = at + 1;
    }
}

bool StringUtil::EqualsIgnoreCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               // The cast is needed because tolower is undefined for negative values other than
               // EOF.
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

} // namespace Orrin
