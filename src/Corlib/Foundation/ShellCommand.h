#pragma once

#include "Corlib/CorlibAPIs.h"

#include <optional>
#include <string>

namespace Core {

// Commands of corlib that need no running framework.
class ShellCommand : protected CorlibAPIs {
public:
    ShellCommand() = delete;

    // Precompiles the Lua source file `source` into `dest` (disk paths); `message` is corlib's error
    // text, none when it gives none.
    static bool PrecompileLuaScript(const std::string& source, const std::string& dest,
                                    std::optional<std::string>& message);
    // The same; a failure raises corlib's error text exactly as given.
    static void PrecompileLuaScript(const std::string& source, const std::string& dest);
};

} // namespace Core
