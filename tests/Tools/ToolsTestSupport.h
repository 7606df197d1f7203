#pragma once

#include "TempDirectory.h"

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <memory>
#include <sstream>
#include <string>
#include <sys/wait.h>

namespace Orrin::ToolsTest {

inline void WriteFile(const std::string& path, const std::string& content) {
    std::ofstream out(path, std::ios::binary);
    out << content;
}

inline std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

struct CommandResult {
    int status = -1;
    std::string output;
};

// Runs a shell command and collects its standard output.
inline CommandResult Run(const std::string& command) {
    CommandResult result;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe)
        return result;
    std::array<char, 4096> buffer;
    size_t n;
    while ((n = fread(buffer.data(), 1, buffer.size(), pipe)) > 0)
        result.output.append(buffer.data(), n);
    int status = pclose(pipe);
    result.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return result;
}

// Debian's Python, where python3-openpyxl installs; a PATH python may be another one.
inline constexpr const char* DEBIAN_PYTHON = "/usr/bin/python3";

// Fails the test, naming the missing peer, when Debian's openpyxl cannot be imported.
inline ::testing::AssertionResult OpenpyxlAvailable() {
    auto r = Run(std::string(DEBIAN_PYTHON) + " -c 'import openpyxl' 2>&1");
    if (r.status == 0)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "peer missing: python3-openpyxl for " << DEBIAN_PYTHON
                                         << " (scripts/install-deps.sh installs it): " << r.output;
}

// Runs a Python script (written to a file in `dir`) with Debian's Python; its standard output is returned.
inline CommandResult RunPython(const TempDirectory& dir, const std::string& script,
                               const std::string& args = "") {
    std::string path = dir / "script.py";
    WriteFile(path, script);
    return Run(std::string(DEBIAN_PYTHON) + " " + path + " " + args + " 2>&1");
}

} // namespace Orrin::ToolsTest
