#pragma once

#include "ToolsTestSupport.h"

#include <string>

namespace Orrin::ToolsTest {

struct ToolRun {
    int status = -1;
    std::string out;
    std::string err;
};

// Runs orrin-tools with the given (shell-quoted) arguments in `dir`, collecting both output streams.
inline ToolRun RunTool(const TempDirectory& dir, const std::string& args) {
    std::string errPath = dir / "stderr.txt";
    auto r = Run("cd " + dir / "" + " && " ORRIN_TOOLS_PATH " " + args + " 2>" + errPath);
    return ToolRun{r.status, r.output, ReadFile(errPath)};
}

inline bool HasXlsx2csv() {
    return Run("command -v xlsx2csv").status == 0;
}

} // namespace Orrin::ToolsTest
