#pragma once

#include <string_view>

namespace Orrin {

// The rule for archive entry names that may be written below a target directory.
class ZipEntryName {
public:
    ZipEntryName() = delete;

    // True for a relative "/"-separated name whose segments are all non-empty, neither "." nor "..", and
    // contain no "\" or ":". Only such a name, joined to a directory, stays inside it on every platform.
    static bool IsSafe(std::string_view name);
};

} // namespace Orrin
