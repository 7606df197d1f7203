#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Orrin {

// The system's one set of text rules beside the path rules. Texts are UTF-8 bytes; white space and
// letter case are ASCII's, so bytes beyond ASCII compare and stay as they are.
class StringUtil {
public:
    StringUtil() = delete;

    // The text without leading and trailing white space (" \t\r\n\v\f"); empty when nothing else is left.
    static std::string_view Trim(std::string_view text);
    // The fields between each `separator`; empty fields stay, so "a||b" has three fields and "" has one.
    static std::vector<std::string> Split(std::string_view text, char separator);
    // Equal but for the case of ASCII letters.
    static bool EqualsIgnoreCase(std::string_view a, std::string_view b);
};

} // namespace Orrin
