/*
 * Runs the orrin-tools program on small files in a temporary directory and compares its exit
 * status and output with literal text. Each test writes its inputs and calls RunTool, which
 * changes to that directory first, so messages hold bare file names and not full paths. Status 0
 * stands for success, 1 for a file the tool could not accept and 2 for a bad command line. Reports
 * are expected on standard output and errors on standard error.
 */
#include "ToolsCommandSupport.h"

#include <gtest/gtest.h>

namespace Orrin {
namespace {

using ToolsTest::RunTool;
using ToolsTest::WriteFile;

// The format is JSON inside one quoted CSV field, so each of its quotes is doubled. The type, name
// and record rows end in a comma, which makes a fourth column with neither type nor name; record 2
// also leaves its weight empty.
constexpr const char* MAP_CSV = "\"{\"\"format\"\":\"\"map\"\",\"\"key\"\":\"\"id\"\"}\",,\n"
                                "int,string,float,\n"
                                "id,name,weight,\n"
                                "1,a,0.5,\n"
                                "2,b,,\n";

TEST(OrrinToolsCheck, PrintsEachTablesColumnsAndStopsAtTheFirstBadOne) {
    TempDirectory dir;
    WriteFile(dir / "items.csv", MAP_CSV);
    WriteFile(dir / "list.json", R"([{"id":1,"name":"x","on":true},{"id":2,"name":null,"on":false}])");
    WriteFile(dir / "bad.csv", "\"{\"\"format\"\":\"\"tree\"\"}\"\n");
    // A valid table, so its absence from the output can only come from the stop at bad.csv.
    WriteFile(dir / "never.csv", MAP_CSV);

    auto good = RunTool(dir, "check items.csv list.json");
    EXPECT_EQ(good.status, 0) << good.err;
    // Types line up two spaces after the longest column name: "(unnamed)" has 9 characters, so
    // "id" is followed by 9 spaces. JSON has no type row, and the null name in the second record
    // leaves that column a string.
    EXPECT_EQ(good.out, "items.csv: map keyed by \"id\", 4 columns, 2 records\n"
                        "  id         int\n"
                        "  name       string\n"
                        "  weight     float\n"
                        "  (unnamed)  (no type)\n"
                        "list.json: array, 3 columns, 2 records (column types from the values)\n"
                        "  id    int\n"
                        "  name  string\n"
                        "  on    bool\n");
    EXPECT_EQ(good.err, "");

    auto bad = RunTool(dir, "check items.csv bad.csv never.csv");
    EXPECT_EQ(bad.status, 1);
    EXPECT_TRUE(bad.out.starts_with("items.csv: ")) << bad.out;
    EXPECT_EQ(bad.out.find("never.csv"), std::string::npos) << bad.out;
    EXPECT_EQ(bad.err, "orrin-tools: bad.csv: 解析表格数据出错. 未知格式. format={\"format\":\"tree\"}\n");
}

TEST(OrrinToolsCheck, TheTablesOwnErrorTexts) {
    struct Case {
        const char* file;
        std::string content;
        const char* err;
    };
    const std::string map = "\"{\"\"format\"\":\"\"map\"\",\"\"key\"\":\"\"id\"\"}\"\n";
    // Each file breaks one rule: a type that does not exist, a record whose key field is empty, a
    // quote still open at the end, a document with only a comment, and valid JSON that is a bare
    // number.
    const Case cases[] = {
        {"types.csv", map + "int,colour\nid,c\n1,red\n", "解析表格数据出错. 未知类型. type=colour"},
        {"key.csv", map + "int,string\nid,name\n,a\n", "解析表格数据出错. 记录的key为空. key=id"},
        {"quote.csv", map + "\"open\n", "Un-terminated quoted field at end of CSV line"},
        {"none.csv", "# nothing but a comment\n", "no table: the document has no format row"},
        {"number.json", "42", "not a table: a table is a list of records or an object of records"},
    };
    for (const auto& c : cases) {
        TempDirectory dir;
        WriteFile(dir / c.file, c.content);
        auto run = RunTool(dir, std::string("check ") + c.file);
        EXPECT_EQ(run.status, 1) << c.file;
        EXPECT_EQ(run.err, std::string("orrin-tools: ") + c.file + ": " + c.err + "\n");
    }
}

TEST(OrrinToolsLua, PrintsTablesAndJsonValuesAsLuaText) {
    TempDirectory dir;
    WriteFile(dir / "items.csv", "\"{\"\"format\"\":\"\"map\"\",\"\"key\"\":\"\"id\"\"}\"\n"
                                 "int,string,float\n"
                                 "id,name,weight\n"
                                 "1,\"say \"\"hi\"\"\",-0\n");
    // The keys are not in alphabetical order, so the expected text also shows that they are
    // printed in the order of the input.
    WriteFile(dir / "save.json", R"({"level":3,"name":"中文","flags":[true,null],"gold":-0.0})");
    struct Case {
        const char* args;
        const char* out;
    };
    // Lines end in CR LF. The int key column gives the number key [1], while keys of a JSON object
    // become quoted strings. A null inside an array is written as nil so that it keeps its place.
    const Case cases[] = {
        {"lua items.csv", "{\r\n"
                          "  [1] = {\r\n"
                          "    [\"id\"] = 1,\r\n"
                          "    [\"name\"] = \"say \\\"hi\\\"\",\r\n"
                          "    [\"weight\"] = -0.0,\r\n"
                          "  },\r\n"
                          "}\r\n"},
        {"lua save.json", "{\r\n"
                          "  [\"level\"] = 3,\r\n"
                          "  [\"name\"] = \"中文\",\r\n"
                          "  [\"flags\"] = {\r\n"
                          "    true,\r\n"
                          "    nil,\r\n"
                          "  },\r\n"
                          "  [\"gold\"] = -0.0,\r\n"
                          "}\r\n"},
    };
    for (const auto& c : cases) {
        auto run = RunTool(dir, c.args);
        EXPECT_EQ(run.status, 0) << c.args << ": " << run.err;
        EXPECT_EQ(run.out, c.out) << c.args;
    }
    // What it prints reads back with the Lua-text reader.
    auto printed = RunTool(dir, "lua save.json > save.lua && " ORRIN_TOOLS_PATH " lua --check save.lua");
    // The error redirection RunTool appends binds to the last command of the chain, so printed.err
    // holds what the --check run wrote.
    EXPECT_EQ(printed.status, 0) << printed.err;
    EXPECT_EQ(printed.out, "save.lua: a table of 4 keyed entries\n");
}

TEST(OrrinToolsLua, CheckReportsTheFirstErrorWithItsLine) {
    struct Case {
        const char* text;
        int status;
        const char* report;
    };
    const Case cases[] = {
        {"{\n  [\"a\"] = 1,\n  [\"b\"] = 2\n}", 1, "Expected token TK_COMMA, got TK_BRACE_CLOSE in line 4"},
        {"{\n  1,\n  'open\n}", 1, "Unfinished string, got unexpected char '\n' in line 3"},
        {"\n\n-", 1, "Unexpected eof got in line 3"},
        {"", 1, "Unexpected token(TK_EOF) found in line 1"},
        {"{1, 2,}", 0, "a table of 2 entries"},
        {"Vector3(1, 2, 3)", 0, "a Vector3"},
    };
    for (const auto& c : cases) {
        TempDirectory dir;
        WriteFile(dir / "v.lua", c.text);
        auto run = RunTool(dir, "lua --check v.lua");
        EXPECT_EQ(run.status, c.status) << c.text;
        if (c.status == 0)
            EXPECT_EQ(run.out, std::string("v.lua: ") + c.report + "\n");
        else
            EXPECT_EQ(run.err, std::string("orrin-tools: v.lua: ") + c.report + "\n");
    }
}

TEST(OrrinTools, HelpForEachCommandAndBadArguments) {
    TempDirectory dir;
    struct Case {
        const char* args;
        int status;
        const char* text; // in standard output for help, in standard error otherwise
    };
    // The input files named here are never created, so status 2 shows that the command line is
    // refused before a file is opened. An unknown subcommand gets the same answer as none at all.
    const Case cases[] = {
        {"--help", 0, "Subcommands:"},
        {"convert --help", 0, "Usage: orrin-tools convert [OPTIONS] IN OUT"},
        {"check --help", 0, "Usage: orrin-tools check [OPTIONS] FILE..."},
        {"lua --help", 0, "--check"},
        {"", 2, "A subcommand is required"},
        {"convert only-one.csv", 2, "OUT is required"},
        {"frobnicate", 2, "A subcommand is required"},
        {"lua --check --sheet 1 x.lua", 2, "--sheet does not go with lua --check"},
    };
    for (const auto& c : cases) {
        auto run = RunTool(dir, c.args);
        EXPECT_EQ(run.status, c.status) << c.args;
        const std::string& where = c.status == 0 ? run.out : run.err;
        EXPECT_NE(where.find(c.text), std::string::npos) << c.args << ":\n" << run.out << run.err;
    }
}

} // namespace
} // namespace Orrin
