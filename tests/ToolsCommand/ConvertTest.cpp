/*
 * Converts tables between xlsx, CSV and JSON with orrin-tools and compares the results with
 * literals or with what openpyxl and xlsx2csv read from the same workbook. The Python scripts are
 * embedded as text; RunPython writes each to script.py in the test's directory and returns what it
 * prints, usually JSON. Results are mostly compared as parsed JSON, so spacing and key order do
 * not count. A test that needs a peer program asserts that it is there first, and so fails rather
 * than skips without it. RunPython mixes standard error into the output, so a warning from a
 * script would break the parse.
 */
#include "ToolsCommandSupport.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace Orrin {
namespace {

using nlohmann::json;
using ToolsTest::RunPython;
using ToolsTest::RunTool;
using ToolsTest::WriteFile;

// A designer's workbook: a map table with dates, booleans, a formula and merged cells, and a second sheet.
constexpr const char* MAKE_WORKBOOK = R"(
import openpyxl, sys, datetime
wb = openpyxl.Workbook()
ws = wb.active
ws.title = "items"
ws.append(['{"format":"map","key":"id"}'])
ws.append(["int", "string", "bool", "float", "string", "auto"])
ws.append(["id", "name", "ok", "weight", "when", "total"])
ws.append([1, "sword", True, 2.5, datetime.datetime(2024, 1, 5, 9, 3, 7), "=D4*2"])
ws.append([2, "shield", False, 10, datetime.date(2024, 2, 29), None])
ws.append([3, "wide", None, 0.125, "plain", 7])
ws.append([4, "long name", "TRUE", -1, datetime.datetime(1999, 12, 31, 6, 0, 0), "=1+1"])
ws["E5"].number_format = "yyyy-mm-dd"
ws.merge_cells("B6:C6")
other = wb.create_sheet("other")
other.append(['{"format":"array"}'])
other.append(["string"])
other.append(["label"])
other.append(["second sheet"])
wb.save(sys.argv[1])
)";

// openpyxl's reading of the same workbook, with the column types applied as the table rules say.
constexpr const char* EXPECTED_FROM_OPENPYXL = R"(
import openpyxl, sys, json, datetime
ws = openpyxl.load_workbook(sys.argv[1], data_only=True)["items"]
rows = [list(r) for r in ws.iter_rows()]
types = [c.value for c in rows[1]]
names = [c.value for c in rows[2]]
def text(c):
    v = c.value
    if isinstance(v, datetime.datetime):
        return v.date().isoformat() if c.number_format == "yyyy-mm-dd" else str(v)
    if isinstance(v, bool):
        return "TRUE" if v else "FALSE"
    if isinstance(v, float) and v.is_integer():
        return str(int(v))
    return str(v)
def convert(kind, c):
    if c.value is None:
        return None
    t = text(c)
    if kind == "int":
        return int(t)
    if kind == "float":
        return float(t)
    if kind == "bool":
        return t.lower() == "true" or t == "1"
    return t
table = {}
for row in rows[3:]:
    record = {n: convert(k, c) for k, n, c in zip(types, names, row)}
    table[str(record["id"])] = record
print(json.dumps(table))
)";

// Builds the workbook with openpyxl, converts it with the tool, then has a second script compute
// the expected table from the same file. That script keys its table by str(id), because keys of a
// JSON object are strings.
TEST(OrrinToolsConvert, AWorkbookBecomesTheJsonOpenpyxlReadsOfIt) {
    ASSERT_TRUE(ToolsTest::OpenpyxlAvailable());
    TempDirectory dir;
    auto made = RunPython(dir, MAKE_WORKBOOK, dir / "items.xlsx");
    ASSERT_EQ(made.status, 0) << made.output;

    auto run = RunTool(dir, "convert items.xlsx items.json");
    ASSERT_EQ(run.status, 0) << run.err;
    // A successful conversion of a small table is silent on both streams.
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, "");
    auto ours = json::parse(ToolsTest::ReadFile(dir / "items.json"));
    auto peer = RunPython(dir, EXPECTED_FROM_OPENPYXL, dir / "items.xlsx");
    ASSERT_EQ(peer.status, 0) << peer.output;
    EXPECT_EQ(ours, json::parse(peer.output));
    // By hand, the cells the fixture is about.
    EXPECT_EQ(ours["1"]["when"], "2024-01-05 09:03:07");
    // Three header rows come before the records, so id 2 is in sheet row 5, and its "when" is cell
    // E5. That cell has the number format yyyy-mm-dd, so its text has no time part.
    EXPECT_EQ(ours["2"]["when"], "2024-02-29");
    EXPECT_EQ(ours["1"]["total"], nullptr); // a formula without a cached value
    EXPECT_EQ(ours["3"]["ok"], nullptr);    // covered by the merged name cell
    // This cell holds the text "TRUE", not a boolean; the column type bool turns it into one.
    EXPECT_EQ(ours["4"]["ok"], true);

    // --sheet takes a name or a position counted from 1. The sheet "other" was created second, so
    // "other" and 2 must give the same bytes.
    auto second = RunTool(dir, "convert --sheet other items.xlsx other.json");
    ASSERT_EQ(second.status, 0) << second.err;
    EXPECT_EQ(json::parse(ToolsTest::ReadFile(dir / "other.json")),
              json::parse(R"([{"label":"second sheet"}])"));
    auto byPosition = RunTool(dir, "convert --sheet 2 items.xlsx other2.json");
    ASSERT_EQ(byPosition.status, 0) << byPosition.err;
    EXPECT_EQ(ToolsTest::ReadFile(dir / "other2.json"), ToolsTest::ReadFile(dir / "other.json"));
}

TEST(OrrinToolsConvert, AWorkbookAsCsvHoldsTheTextXlsx2csvShows) {
    ASSERT_TRUE(ToolsTest::OpenpyxlAvailable());
    ASSERT_TRUE(ToolsTest::HasXlsx2csv()) << "peer missing: xlsx2csv (scripts/install-deps.sh installs it)";
    TempDirectory dir;
    auto made = RunPython(dir, MAKE_WORKBOOK, dir / "items.xlsx");
    ASSERT_EQ(made.status, 0) << made.output;
    auto run = RunTool(dir, "convert items.xlsx items.csv");
    ASSERT_EQ(run.status, 0) << run.err;

    // Parses both CSV texts with the same Python reader, so differences in quoting and line ends
    // do not count. The two paths arrive as sys.argv[1] and sys.argv[2]. With check=True a failing
    // xlsx2csv raises an exception, which shows up as a nonzero status below.
    auto both = RunPython(dir, R"(
import csv, json, subprocess, sys
peer = subprocess.run(["xlsx2csv", "-s", "1", sys.argv[1]], capture_output=True, text=True, check=True).stdout
with open(sys.argv[2], newline="") as f:
    ours = list(csv.reader(f))
print(json.dumps({"ours": ours, "peer": list(csv.reader(peer.splitlines()))}))
)",
                          dir / "items.xlsx" + " " + dir / "items.csv");
    ASSERT_EQ(both.status, 0) << both.output;
    auto j = json::parse(both.output);
    auto& ours = j["ours"];
    auto& peer = j["peer"];
    // The loop below indexes both arrays with one row number, so a different row count has to end
    // the test here.
    ASSERT_EQ(ours.size(), peer.size());
    // The header rows and the text columns ("name", "when") of every record, cell for cell. (xlsx2csv
    // cuts seconds rather than rounding them and writes "h" as a 12-hour clock, so the fixture's times
    // are exact morning ones.)
    EXPECT_EQ(ours[1], peer[1]);
    EXPECT_EQ(ours[2], peer[2]);
    // Records start at index 3, after the format, type and name rows. Columns 0, 1 and 4 are id,
    // name and when; ok, weight and total are not compared.
    for (size_t r = 3; r < ours.size(); ++r) {
        EXPECT_EQ(ours[r][0], peer[r][0]) << r;
        EXPECT_EQ(ours[r][1], peer[r][1]) << r;
        EXPECT_EQ(ours[r][4], peer[r][4]) << r;
    }
}

TEST(OrrinToolsConvert, CsvWithPaddingBomsAndLineBreaksInFields) {
    // The type and name rows end in two commas, which adds two columns without type or name. In
    // the parsed records both fall together under the one key "", with the value null.
    const std::string header = "\"{\"\"format\"\":\"\"array\"\"}\",,\nint,string,,\nid,text,,\n";
    struct Case {
        const char* name;
        std::string bytes;
        const char* expected;
    };
    // The row "2,b" has two fields of four, and the rest read as null just as if the commas were
    // there. A byte order mark must not become part of the first field. Line breaks inside quotes
    // stay as written, LF or CR LF, whichever of the two ends the rows.
    const Case cases[] = {
        {"padding", header + "1,a,,\n2,b\n", R"([{"id":1,"text":"a","":null},{"id":2,"text":"b","":null}])"},
        {"utf-8 mark", "\xEF\xBB\xBF" + header + "1,中文,,\r\n", R"([{"id":1,"text":"中文","":null}])"},
        {"line breaks", header + "1,\"two\nlines\",,\r\n2,\"cr\r\nlf, \"\"quoted\"\"\",,\n",
         R"([{"id":1,"text":"two\nlines","":null},{"id":2,"text":"cr\r\nlf, \"quoted\"","":null}])"},
        {"utf-16 mark",
         std::string("\xFF\xFE", 2) +
             [] {
                 // Widens the text to little-endian UTF-16 to match the FF FE mark, by adding a
                 // zero byte after each character: "7" becomes 37 00. This works for ASCII only.
                 std::string ascii = "\"{\"\"format\"\":\"\"array\"\"}\"\nint\nid\n7\n", out;
                 for (char c : ascii)
                     out += std::string{c, '\0'};
                 return out;
             }(),
         R"([{"id":7}])"},
    };
    for (const auto& c : cases) {
        TempDirectory dir;
        WriteFile(dir / "in.csv", c.bytes);
        auto run = RunTool(dir, "convert in.csv out.json");
        ASSERT_EQ(run.status, 0) << c.name << ": " << run.err;
        EXPECT_EQ(json::parse(ToolsTest::ReadFile(dir / "out.json")), json::parse(c.expected)) << c.name;
    }
}

TEST(OrrinToolsConvert, JsonTablesGoBackToWorkbooksAndCsv) {
    ASSERT_TRUE(ToolsTest::OpenpyxlAvailable());
    TempDirectory dir;
    // Each outer key equals the record's id, which is how the tool can find the key column for the
    // format row. The column types come from the values: 0.5 and 2 make w a float, and the list in
    // tags makes that column auto.
    WriteFile(dir / "map.json", R"({"7":{"id":7,"name":"seven","ok":true,"w":0.5,"tags":[1,2]},
                                        "9":{"id":9,"name":"nine","ok":false,"w":2,"tags":null}})");
    auto toXlsx = RunTool(dir, "convert map.json map.xlsx");
    ASSERT_EQ(toXlsx.status, 0) << toXlsx.err;
    auto rows = RunPython(dir, R"(
import openpyxl, sys, json
print(json.dumps([[c.value for c in r] for r in openpyxl.load_workbook(sys.argv[1]).active.iter_rows()]))
)",
                          dir / "map.xlsx");
    ASSERT_EQ(rows.status, 0) << rows.output;
    // Record cells are stored as text, even numbers and booleans, and a list as indented JSON. A
    // null leaves the cell empty, which openpyxl reads as None.
    EXPECT_EQ(json::parse(rows.output), json::parse(R"([
        ["{\"format\":\"map\",\"key\":\"id\"}", null, null, null, null],
        ["int", "string", "bool", "float", "auto"],
        ["id", "name", "ok", "w", "tags"],
        ["7", "seven", "True", "0.5", "[\n  1,\n  2\n]"],
        ["9", "nine", "False", "2", null]])"));

    // Back again the records are the same, except that CSV has no missing cell: a none text reads back
    // from it as the empty text.
    auto original = json::parse(ToolsTest::ReadFile(dir / "map.json"));
    auto throughCsv = original;
    throughCsv["9"]["tags"] = "";
    // The expected value is held by reference, so original and throughCsv must outlive the loop.
    struct Chain {
        const char* args;
        const json& expected;
    };
    // Both chains end in back.json, and the second overwrites the first one's file. The tags text
    // has to parse back into [1,2] each time; in the CSV it is a field with line breaks in it.
    for (const auto& chain :
         {Chain{"convert map.xlsx back.json", original},
          Chain{"convert map.json map.csv && " ORRIN_TOOLS_PATH " convert map.csv back.json", throughCsv}}) {
        auto run = RunTool(dir, chain.args);
        ASSERT_EQ(run.status, 0) << chain.args << ": " << run.err;
        EXPECT_EQ(json::parse(ToolsTest::ReadFile(dir / "back.json")), chain.expected) << chain.args;
    }
}

TEST(OrrinToolsConvert, FailuresNameTheFileAndLeaveTheOutputAlone) {
    TempDirectory dir;
    WriteFile(dir / "bad.csv", "\"{\"\"format\"\":\"\"map\"\",\"\"key\"\":\"\"id\"\"}\"\nint\nid\nx\n");
    WriteFile(dir / "list.json", "[1, 2]");
    WriteFile(dir / "keyless.json", R"({"a":{"n":1},"b":{"n":2}})");
    // All cases share this directory and this file, so a case that touched the output would be
    // seen by the check at the end of its turn.
    WriteFile(dir / "out.json", "old");
    struct Case {
        const char* args;
        const char* err;
    };
    // Some cases also fix the order of the checks. bad.csv with out.txt reports the output's
    // extension and not the bad number, in.txt is refused by its extension although it does not
    // exist, and --sheet is refused before the rows of bad.csv are converted. In keyless.json the
    // field n holds 1 and 2, which match neither "a" nor "b". A null err means that only the start
    // of the message is compared.
    const Case cases[] = {
        {"convert bad.csv out.json",
         "orrin-tools: bad.csv: Input string was not in a correct format. type=int, text=\"x\"\n"},
        {"convert missing.csv out.json", nullptr},
        {"convert bad.csv out.txt", "orrin-tools: out.txt: 保存文件失败. 未知文件格式. path=out.txt\n"},
        {"convert in.txt out.json", "orrin-tools: in.txt: 加载文件失败. 未知文件格式. path=in.txt\n"},
        {"convert list.json out.csv", "orrin-tools: out.csv: not a table: a record is no JSON object\n"},
        {"convert keyless.json out.csv", "orrin-tools: out.csv: not a table: no field of its records holds "
                                         "each record's key in the object\n"},
        {"convert --sheet 2 bad.csv out.json",
         "orrin-tools: bad.csv: --sheet names a sheet of an .xlsx workbook, and bad.csv is none\n"},
    };
    for (const auto& c : cases) {
        auto run = RunTool(dir, c.args);
        EXPECT_EQ(run.status, 1) << c.args;
        if (c.err)
            EXPECT_EQ(run.err, c.err) << c.args;
        else
            EXPECT_TRUE(run.err.starts_with("orrin-tools: missing.csv: ")) << run.err;
        EXPECT_EQ(ToolsTest::ReadFile(dir / "out.json"), "old") << c.args;
    }
}

TEST(OrrinToolsConvert, LargeTablesReportProgressOnStandardError) {
    TempDirectory dir;
    std::string csv = "\"{\"\"format\"\":\"\"array\"\"}\"\nint,string\nid,name\n";
    for (int i = 0; i < 25000; ++i)
        csv += std::to_string(i) + ",row" + std::to_string(i) + "\n";
    WriteFile(dir / "big.csv", csv);
    auto run = RunTool(dir, "convert big.csv big.xlsx");
    ASSERT_EQ(run.status, 0) << run.err;
    // Progress comes every 10000 rows, with a last line for the total. Reading counts the three
    // header rows, 25000 + 3 = 25003, while writing counts the records alone.
    EXPECT_EQ(run.err, "orrin-tools: reading big.csv: 10000 of 25003 rows\n"
                       "orrin-tools: reading big.csv: 20000 of 25003 rows\n"
                       "orrin-tools: reading big.csv: 25003 rows done\n"
                       "orrin-tools: writing big.xlsx: 10000 of 25000 rows\n"
                       "orrin-tools: writing big.xlsx: 20000 of 25000 rows\n"
                       "orrin-tools: writing big.xlsx: 25000 rows done\n");
    EXPECT_EQ(run.out, "");

    // Four rows in all, too few for any progress line.
    WriteFile(dir / "small.csv", "\"{\"\"format\"\":\"\"array\"\"}\"\nint\nid\n1\n");
    auto small = RunTool(dir, "convert small.csv small.json");
    ASSERT_EQ(small.status, 0) << small.err;
    EXPECT_EQ(small.err, "");
}

} // namespace
} // namespace Orrin
