/*
 * Checks how a table file becomes a tree of values and how it is saved again. Rows come from CSV
 * text or from the first sheet of a workbook. A format row holding JSON, a type row and a name row
 * form the header, and each later record becomes a dictionary, put into a list or, under its key
 * column, into a map. MapTable, MapHeader and ExpectMapTableBack give the save tests one shared
 * sample to write and compare. JSON files take another way and have no header.
 */
#include "Foundation/External/Etc/Etc.h"
#include "Foundation/External/Csv/Csv.h"
#include "Foundation/External/Excel/Excel.h"
#include "ToolsTestSupport.h"

#include "Runtime/Array.h"
#include "Runtime/Dictionary.h"
#include "Runtime/Exception.h"
#include "Runtime/List.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace Orrin {
namespace {

using Runtime::Value;

// The function has the same name as the Csv class. Csv:: still finds the class inside the body and
// in the tests below, because a name before :: is looked up among types and namespaces only, never
// functions.
TableDocument Csv(const char* text) {
    return Csv::LoadFrom(std::string_view(text));
}

Runtime::DictionaryPtr Record(const Value& v) {
    return v.As<Runtime::DictionaryPtr>();
}

// Turns a load into its error text, so that a list of cases can compare messages; a load that
// succeeds gives "no error". An exception of another type is not caught here and fails the test.
std::string ErrorOfLoad(const TableDocument& document) {
    try {
        Etc::Header header;
        Etc::LoadDocument(document, header);
    } catch (const Runtime::Exception& e) {
        return e.Message();
    }
    return "no error";
}

TEST(Etc, CommentAndBlankRowsAreSkippedAndShortRecordsFillWithNone) {
    Etc::Header header;
    // Five rows count: format, types, names and two records. Comments and blank rows are passed
    // over wherever they stand: before the header, between its rows and between the records.
    auto table = Etc::LoadDocument(Csv("# a comment\n"
                                       ",,\n"
                                       "\"{\"\"format\"\":\"\"array\"\"}\",,\n"
                                       "int,string,bool\n"
                                       "# between\n"
                                       "id,name,ok\n"
                                       "1,one\n"
                                       ",,\n"
                                       "\" 2 \",,TRUE\n"),
                                   header);
    EXPECT_EQ(header.Format, "array");
    EXPECT_FALSE(header.Key);
    EXPECT_EQ(header.Types, (std::vector<std::string>{"int", "string", "bool"}));
    EXPECT_EQ(header.Names, (std::vector<std::string>{"id", "name", "ok"}));
    auto list = table.As<Runtime::ListPtr>();
    ASSERT_EQ(list->Count(), 2);
    auto first = Record(list->Get(0));
    EXPECT_EQ(first->Get(Value("id")).As<int32_t>(), 1);
    EXPECT_EQ(first->Get(Value("name")).As<std::string>(), "one");
    // The first record has two cells for three columns, so the last column reads as none.
    EXPECT_TRUE(first->Get(Value("ok")).IsNull());
    auto second = Record(list->Get(1));
    // Spaces around a number are ignored: the cell " 2 " gives 2.
    EXPECT_EQ(second->Get(Value("id")).As<int32_t>(), 2);
    // This cell is present but empty, which stays an empty text in a string column; in an int or
    // bool column it would be none.
    EXPECT_EQ(second->Get(Value("name")).As<std::string>(), "");
    EXPECT_EQ(second->Get(Value("ok")).As<bool>(), true);
}

TEST(Etc, CellsConvertByColumnType) {
    struct Case {
        const char* type;
        TableCell cell;
        Value expected;
    };
    // An empty cell is none for int, float, bool and an unknown type, but stays a text for string
    // and auto. A bool is true for TRUE, true and 1, while the other texts here, even yes, are
    // false. An unknown type does no harm as long as its cell is empty; with text in it the
    // conversion fails, as the next test shows.
    const Case cases[] = {
        {"int", "-12", Value(int32_t{-12})},
        {"int", " +7\t", Value(int32_t{7})},
        {"int", "", Value()},
        {"int", std::nullopt, Value()},
        {"float", "1.5e2", Value(150.0f)},
        {"float", " -.25 ", Value(-0.25f)},
        {"float", "", Value()},
        {"bool", "TRUE", Value(true)},
        {"bool", "true", Value(true)},
        {"bool", "1", Value(true)},
        {"bool", "0", Value(false)},
        {"bool", "no", Value(false)},
        {"bool", "yes", Value(false)},
        {"bool", "", Value()},
        {"string", "", Value("")},
        {"string", std::nullopt, Value()},
        {"auto", "x y", Value("x y")},
        {"auto", "", Value("")},
        {"whatever", "", Value()},
    };
    for (const auto& c : cases)
        EXPECT_TRUE(Etc::ConvertCell(c.type, c.cell).Equals(c.expected))
            << c.type << " " << c.cell.value_or("<none>");

    // JSON in a cell wins over the column type: a string column gives an array here, and an int
    // column gives a dictionary.
    auto array = Etc::ConvertCell("string", TableCell("[1, \"a\"]")).As<Runtime::ArrayPtr>();
    ASSERT_EQ(array->Length(), 2);
    EXPECT_EQ(array->Get(0).As<int32_t>(), 1);
    auto map = Etc::ConvertCell("int", TableCell("{\"k\": [true]}")).As<Runtime::DictionaryPtr>();
    EXPECT_EQ(map->Get(Value("k")).As<Runtime::ArrayPtr>()->Get(0).As<bool>(), true);
}

TEST(Etc, BadCellsFailWithTheirTexts) {
    // The whole cell has to be a number, so a thousands comma, a hex prefix or a fraction is
    // refused for int. 2147483648 is one more than the largest int32, 2147483647, and must not
    // wrap. For float, 1e99 is beyond the largest finite value of about 3.4e38 and must not turn
    // into infinity.
    EXPECT_THROW(Etc::ConvertCell("int", TableCell("1,000")), Runtime::Exception);
    EXPECT_THROW(Etc::ConvertCell("int", TableCell("0x10")), Runtime::Exception);
    EXPECT_THROW(Etc::ConvertCell("int", TableCell("1.5")), Runtime::Exception);
    EXPECT_THROW(Etc::ConvertCell("int", TableCell("2147483648")), Runtime::Exception);
    EXPECT_THROW(Etc::ConvertCell("float", TableCell("nan")), Runtime::Exception);
    EXPECT_THROW(Etc::ConvertCell("float", TableCell("inf")), Runtime::Exception);
    EXPECT_THROW(Etc::ConvertCell("float", TableCell("1e99")), Runtime::Exception);
    // The opening brace marks the cell as JSON, so broken JSON is an error and does not fall back
    // to plain text, even in a string column.
    EXPECT_THROW(Etc::ConvertCell("string", TableCell("{not json")), Runtime::Exception);
    try {
        Etc::ConvertCell("long", TableCell("5"));
        FAIL();
    } catch (const Runtime::Exception& e) {
        EXPECT_EQ(e.Message(), "解析表格数据出错. 未知类型. type=long");
    }
}

TEST(Etc, IntKeyedMapsKeepTheLaterRecordInTheFirstPlace) {
    Etc::Header header;
    // Key 5 comes twice. The later record replaces the value but not the place of the key, so the
    // keys stay in the order 5, 9 and not 9, 5.
    auto table = Etc::LoadDocument(Csv("\"{\"\"format\"\":\"\"map\"\",\"\"key\"\":\"\"id\"\"}\"\n"
                                       "int,string\n"
                                       "id,name\n"
                                       "5,first\n"
                                       "9,other\n"
                                       "5,later\n"),
                                   header);
    EXPECT_EQ(header.Key, "id");
    auto map = table.As<Runtime::DictionaryPtr>();
    ASSERT_EQ(map->Count(), 2);
    auto keys = map->GetKeys();
    EXPECT_EQ(keys->Get(0).As<int32_t>(), 5);
    EXPECT_EQ(keys->Get(1).As<int32_t>(), 9);
    // The lookup needs an int32, because the map is keyed by the converted cell and not by its
    // text.
    EXPECT_EQ(Record(map->Get(Value(int32_t{5})))->Get(Value("name")).As<std::string>(), "later");
}

TEST(Etc, DocumentsWithoutFormatRowLoadAsNone) {
    Etc::Header header;
    // Both rows are skipped and no format row is found, which gives none and not an error.
    EXPECT_TRUE(Etc::LoadDocument(Csv("# only a comment\n\n"), header).IsNull());
}

TEST(Etc, MalformedHeadersAndRecordsAreClearErrors) {
    // With the doubled quotes undone, this reads {"format":"map","key":"id"}. Cases that begin
    // with it pass the format row and fail further on.
    const char* map = "\"{\"\"format\"\":\"\"map\"\",\"\"key\"\":\"\"id\"\"}\"\n";
    struct Case {
        std::string text;
        std::string message;
    };
    // The first four cases fail on the format row, the others on the column names or on a record.
    // The message ends with the cell, name, type or format at fault, so the spot can be found in
    // the sheet.
    const Case cases[] = {
        {"\"{\"\"format\"\":\"\"tree\"\"}\"\n", "解析表格数据出错. 未知格式. format={\"format\":\"tree\"}"},
        {"plain\n", "解析表格数据出错. 格式行不是JSON对象. cell=plain"},
        {"\"{\"\"key\"\":\"\"id\"\"}\"\n", "解析表格数据出错. 格式行缺少format. cell={\"key\":\"id\"}"},
        {"\"{\"\"format\"\":\"\"map\"\"}\"\n", "解析表格数据出错. 格式行缺少key. cell={\"format\":\"map\"}"},
        // A column without a type reads its empty cells as none; text in it is of an unknown type.
        {std::string(map) + "int,,string\nid,x,name\n1,data,a\n", "解析表格数据出错. 未知类型. type="},
        {std::string(map) + "int,string\nid,id\n", "解析表格数据出错. 列名重复. name=id"},
        {std::string(map) + "int,string\nkey,name\n", "解析表格数据出错. key不是列名. key=id"},
        {std::string(map) + "int,string\nid,name\n1,a,extra\n",
         "解析表格数据出错. 记录的单元格多于类型或列名. cell=extra"},
        {std::string(map) + "int,string\nid,name\n,a\n", "解析表格数据出错. 记录的key为空. key=id"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ErrorOfLoad(Csv::LoadFrom(std::string_view(c.text))), c.message) << c.text;
    // Empty cells past the header hold nothing and are passed over.
    EXPECT_EQ(ErrorOfLoad(Csv::LoadFrom(std::string_view(std::string(map) + "int,string\nid,name\n1,a,,\n"))),
              "no error");
}

TEST(Etc, PaddingCommasAndUnnamedEmptyColumnsLoad) {
    // A spreadsheet saved as CSV pads the type and name rows with commas, and may keep an empty column.
    Etc::Header header;
    auto table = Etc::LoadDocument(Csv("\"{\"\"format\"\":\"\"map\"\",\"\"key\"\":\"\"id\"\"}\",,,\n"
                                       "int,string,,\n"
                                       "id,name,,\n"
                                       "1,one,,\n"
                                       "2,two\n"),
                                   header);
    // Padding counts as columns, so the header has four entries, two of them with an empty type
    // and name.
    EXPECT_EQ(header.Types, (std::vector<std::string>{"int", "string", "", ""}));
    EXPECT_EQ(header.Names, (std::vector<std::string>{"id", "name", "", ""}));
    auto map = table.As<Runtime::DictionaryPtr>();
    ASSERT_EQ(map->Count(), 2);
    for (int32_t id : {1, 2}) {
        auto record = Record(map->Get(Value(id)));
        // Both padding columns share the empty name and so one entry: id, name and "" make 3. A
        // repeated empty name is therefore allowed, while a repeated id is an error. The second
        // record is shorter but ends up with the same entries.
        EXPECT_EQ(record->Count(), 3);
        EXPECT_EQ(record->Get(Value("id")).As<int32_t>(), id);
        EXPECT_TRUE(record->Get(Value("")).IsNull());
    }

    // An unnamed column that holds data keeps it, whatever padding follows it.
    auto kept = Etc::LoadDocument(Csv("\"{\"\"format\"\":\"\"array\"\"}\"\n"
                                      "int,string,\n"
                                      "id,,\n"
                                      "1,note,\n"),
                                  header);
    EXPECT_EQ(Record(kept.As<Runtime::ListPtr>()->Get(0))->Get(Value("")).As<std::string>(), "note");
}

// Types and Names run in parallel: entry i of one belongs to entry i of the other, so a column has
// to be added to both. The extra column is auto, as it holds a list in one record and nothing in
// the other. Tests change their own copy.
Etc::Header MapHeader() {
    Etc::Header header;
    header.Format = "map";
    header.Key = "id";
    header.Types = std::vector<std::string>{"int", "bool", "string", "float", "auto"};
    header.Names = std::vector<std::string>{"id", "ok", "name", "weight", "extra"};
    return header;
}

// Builds two records, keyed 3 and -1, with the values that are easy to lose on the way: quotes, a
// comma and a backslash in a text, a very small float, a nested list and missing values.
Runtime::DictionaryPtr MapTable() {
    auto table = Runtime::Dictionary::Create(Runtime::Object::StaticType(), Runtime::Object::StaticType());
    auto add = [&](int32_t id, bool ok, Value name, Value weight, Value extra) {
        auto r = Runtime::Dictionary::Create(Runtime::TypeOf<std::string>(), Runtime::Object::StaticType());
        r->Add(Value("id"), Value(id));
        r->Add(Value("ok"), Value(ok));
        r->Add(Value("name"), name);
        r->Add(Value("weight"), weight);
        r->Add(Value("extra"), extra);
        table->Add(Value(id), Value(r));
    };
    // A list with an int and a text in it. It is written as JSON into one cell and comes back as
    // an array, not as a list.
    auto list = Runtime::List::Create(Runtime::Object::StaticType());
    list->Add(Value(int32_t{1}));
    list->Add(Value("two"));
    add(3, true, Value("say \"hi\", \\n"), Value(1e-5f), Value(list));
    add(-1, false, Value(), Value(2.5f), Value());
    return table;
}

// A none text comes back from CSV as the empty text (every present field is written, missing ones are empty
// fields); xlsx keeps it missing.
void ExpectMapTableBack(const Value& loaded, bool csv) {
    auto map = loaded.As<Runtime::DictionaryPtr>();
    // ASSERT_EQ returns from the function it stands in, so this helper must return void. A failure
    // ends the helper only; the calling test goes on.
    ASSERT_EQ(map->Count(), 2);
    auto first = Record(map->Get(Value(int32_t{3})));
    EXPECT_EQ(first->Get(Value("ok")).As<bool>(), true);
    EXPECT_EQ(first->Get(Value("name")).As<std::string>(), "say \"hi\", \\n");
    // Exact comparison is right here, as the saved text has to parse back to the very same float.
    EXPECT_EQ(first->Get(Value("weight")).As<float>(), 1e-5f);
    auto extra = first->Get(Value("extra")).As<Runtime::ArrayPtr>();
    ASSERT_EQ(extra->Length(), 2);
    EXPECT_EQ(extra->Get(1).As<std::string>(), "two");
    auto second = Record(map->Get(Value(int32_t{-1})));
    EXPECT_EQ(second->Get(Value("ok")).As<bool>(), false);
    // The auto column follows the string column: its missing value also comes back from CSV as an
    // empty text, so one expected value serves both.
    Value noText = csv ? Value("") : Value();
    EXPECT_TRUE(second->Get(Value("name")).Equals(noText));
    EXPECT_TRUE(second->Get(Value("extra")).Equals(noText));
}

TEST(Etc, MapSavedToCsvLoadsBackTheSameRecords) {
    TempDirectory dir;
    std::string path = dir / "table.csv";
    Etc::Save(Value(MapTable()), path, MapHeader(), false);
    std::string text = ToolsTest::ReadFile(path);
    // The format row has a single cell and gets four commas to reach the five columns of the type
    // row.
    EXPECT_TRUE(text.starts_with("\"{\"\"format\"\":\"\"map\"\",\"\"key\"\":\"\"id\"\"}\",,,,\n"
                                 "\"int\",\"bool\",\"string\",\"float\",\"auto\"\n"))
        << text;
    // The written form of the first record: the bool becomes True, 1e-5 becomes 1E-05, and the
    // list takes four lines inside one quoted field. The line breaks do no harm, since the CSV
    // reader keeps those within quotes.
    EXPECT_NE(text.find("\"3\",\"True\",\"say \"\"hi\"\", \\n\",\"1E-05\",\"[\n  1,\n  \"\"two\"\"\n]\"\n"),
              std::string::npos)
        << text;
    std::optional<Etc::Header> header;
    auto loaded = Etc::Load(path, header);
    ASSERT_TRUE(header);
    EXPECT_EQ(header->Names, MapHeader().Names);
    ExpectMapTableBack(loaded, true);
}

TEST(Etc, MapSavedToXlsxLoadsBackAndOpenpyxlSeesTextCells) {
    ASSERT_TRUE(ToolsTest::OpenpyxlAvailable());
    TempDirectory dir;
    std::string path = dir / "table.xlsx";
    Etc::Save(Value(MapTable()), path, MapHeader(), true);
    ExpectMapTableBack(Etc::Load(path), false);

    // openpyxl reads the file independently, so a mistake that our writer and reader share would
    // still be seen.
    auto r = ToolsTest::RunPython(dir, R"(
import openpyxl, sys, json
ws = openpyxl.load_workbook(sys.argv[1]).worksheets[0]
print(json.dumps([[c.value for c in row] for row in ws.iter_rows()]))
)",
                                  path);
    ASSERT_EQ(r.status, 0) << r.output;
    auto rows = nlohmann::json::parse(r.output);
    // Three header rows and two records.
    ASSERT_EQ(rows.size(), 5u);
    EXPECT_EQ(rows[0][0], "{\"format\":\"map\",\"key\":\"id\"}");
    EXPECT_EQ(rows[2], nlohmann::json::parse(R"(["id","ok","name","weight","extra"])"));
    // Each value arrives as text, even the int, the bool and the float. Their types live only in
    // the type row, which turns the texts back on loading.
    EXPECT_EQ(rows[3], nlohmann::json::parse(R"(["3","True","say \"hi\", \\n","1E-05","[1,\"two\"]"])"));
}

TEST(Etc, LoadsATableWorkbookWrittenByOpenpyxl) {
    ASSERT_TRUE(ToolsTest::OpenpyxlAvailable());
    TempDirectory dir;
    std::string path = dir / "peer.xlsx";
    auto r = ToolsTest::RunPython(dir, R"(
import openpyxl, sys
wb = openpyxl.Workbook()
ws = wb.active
ws.append(['{"format":"array"}'])
ws.append(["int", "float", "bool", "string"])
ws.append(["id", "weight", "ok", "tags"])
ws.append([1, 0.5, True, '["a","b"]'])
ws.append([])
ws.append(["# skipped"])
ws.append([2, 3, False, "plain"])
wb.create_sheet("ignored")["A1"] = "x"
wb.save(sys.argv[1])
)",
                                  path);
    ASSERT_EQ(r.status, 0) << r.output;
    // The cells of this workbook are real numbers and booleans, not texts, and still have to pass
    // the conversion by column type: the whole number 3 in the float column gives 3.0.
    auto list = Etc::Load(path).As<Runtime::ListPtr>();
    // The empty row and the comment are skipped and the second sheet is not read, which leaves two
    // records.
    ASSERT_EQ(list->Count(), 2);
    auto first = Record(list->Get(0));
    EXPECT_EQ(first->Get(Value("id")).As<int32_t>(), 1);
    EXPECT_EQ(first->Get(Value("weight")).As<float>(), 0.5f);
    EXPECT_EQ(first->Get(Value("ok")).As<bool>(), true);
    EXPECT_EQ(first->Get(Value("tags")).As<Runtime::ArrayPtr>()->Length(), 2);
    auto second = Record(list->Get(1));
    EXPECT_EQ(second->Get(Value("weight")).As<float>(), 3.0f);
    EXPECT_EQ(second->Get(Value("ok")).As<bool>(), false);
    EXPECT_EQ(second->Get(Value("tags")).As<std::string>(), "plain");
}

TEST(Etc, WorkbookRowsWithGapsReadAsBlankRows) {
    TempDirectory dir;
    std::string path = dir / "gaps.xlsx";
    // Rows 1 to 3 stay empty. The reader has to keep them as empty rows, so that the last row
    // comes back at index 4 and not at index 1.
    TableDocument sheet(5);
    sheet[0] = {TableCell("{\"format\":\"array\"}")};
    sheet[4] = {TableCell("x")};
    Excel::SaveToFile({sheet}, path);
    auto loaded = Excel::LoadFromFile(path);
    ASSERT_EQ(loaded[0].size(), 5u);
    EXPECT_TRUE(loaded[0][1].empty() && loaded[0][2].empty() && loaded[0][3].empty());
    std::optional<Etc::Header> header;
    Etc::Load(path, header);
    // The blank rows are passed over, so x is taken as the type row. The sheet ends there, and the
    // names stay unset instead of becoming an empty list.
    EXPECT_EQ(header->Types, (std::vector<std::string>{"x"}));
    EXPECT_FALSE(header->Names);
}

TEST(Etc, AWorkbookWithoutSheetsIsNoTable) {
    ASSERT_TRUE(ToolsTest::OpenpyxlAvailable());
    TempDirectory dir;
    std::string path = dir / "empty.xlsx";
    auto r = ToolsTest::RunPython(dir, R"(
import sys, zipfile
with zipfile.ZipFile(sys.argv[1], "w") as z:
    z.writestr("xl/workbook.xml", '<workbook xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main"><sheets/></workbook>')
)",
                                  path);
    ASSERT_EQ(r.status, 0) << r.output;
    // For Excel a workbook without sheets is valid and gives an empty result. It is Etc that needs
    // a first sheet and reports the error with the path.
    EXPECT_TRUE(Excel::LoadFromFile(path).empty());
    try {
        Etc::Load(path);
        FAIL() << "no error";
    } catch (const Runtime::Exception& e) {
        EXPECT_EQ(e.Message(), "The workbook has no sheet. path=" + path);
    }
}

TEST(Etc, JsonFilesAreTheirWholeValueWithoutHeader) {
    TempDirectory dir;
    std::string path = dir / "t.json";
    // For a .json target the header plays no part, so an empty one will do.
    Etc::Save(Value(MapTable()), path, Etc::Header{}, false);
    // The header starts out set, so the check below proves that Load clears it and does not just
    // leave it alone.
    std::optional<Etc::Header> header = Etc::Header{};
    auto loaded = Etc::Load(path, header);
    EXPECT_FALSE(header);
    auto map = loaded.As<Runtime::DictionaryPtr>();
    EXPECT_EQ(map->Count(), 2);
    // JSON object keys are always strings, so the int key 3 is written as "3".
    EXPECT_TRUE(ToolsTest::ReadFile(path).starts_with("{\n  \"3\":{\n"));
}

TEST(Etc, SaveRefusesWhatItCannotWriteAndLeavesTheOldFile) {
    TempDirectory dir;
    std::string path = dir / "keep.csv";
    ToolsTest::WriteFile(path, "old");
    auto error = [&](const Value& value, const std::string& target, const Etc::Header& header) {
        try {
            Etc::Save(value, target, header, false);
        } catch (const Runtime::Exception& e) {
            return e.Message();
        }
        // The type is spelled out because all returns of a lambda without a stated return type
        // must deduce the same one, and a bare literal would be a const char*.
        return std::string("no error");
    };
    Etc::Header bad = MapHeader();
    bad.Format = "tree";
    EXPECT_EQ(error(Value(MapTable()), path, bad), "保存表单失败, 非法format. format=tree");
    EXPECT_EQ(error(Value(MapTable()), dir / "t.txt", MapHeader()),
              "保存文件失败. 未知文件格式. path=" + dir / "t.txt");
    // The name and the type are added together, so both lists keep the same length and the save
    // fails on the records, which have no such entry.
    Etc::Header extraName = MapHeader();
    extraName.Names->push_back("missing");
    extraName.Types->push_back("int");
    EXPECT_EQ(error(Value(MapTable()), path, extraName), "保存表单失败, 记录缺少列. name=missing");
    Etc::Header noNames = MapHeader();
    noNames.Names = std::vector<std::string>{};
    EXPECT_EQ(error(Value(MapTable()), path, noNames), "保存表单失败, 缺少列名");
    Etc::Header arrayHeader = MapHeader();
    arrayHeader.Format = "array";
    EXPECT_EQ(error(Value(MapTable()), path, arrayHeader), "保存表单失败, \"array\"表单需要一个列表");
    // The old text must outlive each failed save to this path, so a bad header or table may not
    // cost the user the existing file.
    EXPECT_EQ(ToolsTest::ReadFile(path), "old");
    EXPECT_THROW(Etc::Load(dir / "t.txt"), Runtime::Exception);
    EXPECT_THROW(Etc::Load(dir / "t.CSV"), Runtime::Exception);
}

} // namespace
} // namespace Orrin
