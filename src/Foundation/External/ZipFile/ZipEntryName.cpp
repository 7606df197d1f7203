/*
 * Checks a name one segment at a time and refuses at the first bad one: "a/../b" fails at its
 * second segment.
 */
#include "Foundation/External/ZipFile/ZipEntryName.h"

namespace Orrin {

bool ZipEntryName::IsSafe(std::string_view name) {
    if (name.empty() || name.front() == '/' || name.find_first_of("\\:") != std::string_view::npos)
        return false;
    while (true) {
        size_t end = name.find('/');
        std::string_view segment = name.substr(0, end);
        if (segment.empty() || segment == "." || segment == "..")
            return false;
        if (end == std::string_view::npos)
            return true;
        // A trailing "/" leaves an empty rest, which the next pass refuses.
        name.remove_prefix(end + 1);
    }
}

} // namespace Orrin
