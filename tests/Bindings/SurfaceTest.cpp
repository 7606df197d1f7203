#include "BindingFixture.h"
#include "SurfaceDump.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

class RegisteredSurfaceTest : public BindingTest::BindingFixture {};

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

// The lines only one side has, each under the class or module line above it, by a longest common
// subsequence of the two lists.
std::string Differences(const std::vector<std::string>& expected, const std::vector<std::string>& actual) {
    const size_t n = expected.size(), m = actual.size();
    std::vector<std::vector<uint32_t>> common(n + 1, std::vector<uint32_t>(m + 1, 0));
    for (size_t i = n; i-- > 0;)
        for (size_t j = m; j-- > 0;)
            common[i][j] = expected[i] == actual[j] ? common[i + 1][j + 1] + 1
                                                    : std::max(common[i + 1][j], common[i][j + 1]);
    std::string report, holder;
    auto note = [&](char sign, const std::string& line) {
        if (line.starts_with(" ") && !holder.empty())
            report += "  in " + holder + "\n";
        holder.clear();
        report += std::string(1, sign) + line + "\n";
    };
    size_t i = 0, j = 0;
    while (i < n || j < m) {
        if (i < n && j < m && expected[i] == actual[j]) {
            if (!expected[i].starts_with(" "))
                holder = expected[i];
            ++i, ++j;
        } else if (j < m && (i == n || common[i][j + 1] >= common[i + 1][j])) {
            note('+', actual[j++]);
        } else {
            note('-', expected[i++]);
        }
    }
    return report;
}

} // namespace

// The surface the live VM holds is the one kept in surface.txt, line for line; a difference lists the
// lines the file has that the VM lacks (-) and the ones the VM has that the file lacks (+).
TEST_F(RegisteredSurfaceTest, TheLiveVmHoldsTheSurfaceOfTheExpectedFile) {
    std::ifstream in(SURFACE_FILE, std::ios::binary);
    ASSERT_TRUE(in) << SURFACE_FILE;
    std::stringstream expected;
    expected << in.rdbuf();
    std::string actual = BindingTest::DumpSurface();
    std::string differences = Differences(Lines(expected.str()), Lines(actual));
    EXPECT_TRUE(differences.empty()) << "the registered surface differs from " << SURFACE_FILE << ":\n"
                                     << differences
                                     << "after a deliberate change, regenerate it (see orrin-surface --help)";
    if (differences.empty()) {
        EXPECT_TRUE(expected.str() == actual) << "the file and the dump differ in their line ends";
    }
}

// Every static side the file lists holds up on the live class or module table: its functions are functions,
// its read-write variables take back the values they give, its read-only ones refuse.
TEST_F(RegisteredSurfaceTest, EveryStaticSideBehavesAsTheFileLists) {
    std::ifstream in(SURFACE_FILE, std::ios::binary);
    ASSERT_TRUE(in) << SURFACE_FILE;
    std::string script;
    for (std::string line; std::getline(in, line);) {
        std::istringstream words(line);
        std::string what, name;
        words >> what >> name;
        if (what == "class" || what == "module")
            script += "checkSurface(\"" + name + "\", " + name + ", \"" + name + "\")\n";
    }
    ASSERT_FALSE(script.empty());
    Script(script, "statics");
}
