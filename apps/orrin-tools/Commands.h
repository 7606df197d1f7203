#pragma once

#include <string>
#include <vector>

namespace Orrin::Tools {

// The subcommands of orrin-tools. Each returns the process's exit code: 0 when it did its work, 1 when a
// file could not be read, converted or written (the failure is on standard error with the file's name).
class Commands {
public:
    static int Convert(const std::string& in, const std::string& out, const std::string& sheet, bool minify);
    static int Check(const std::vector<std::string>& files);
    static int Lua(const std::string& file, const std::string& sheet);
    static int LuaCheck(const std::string& file);
};

} // namespace Orrin::Tools
