/*
 * Checks the workbook reader and writer on files from three sources: their own output, workbooks
 * made by openpyxl, and archives put together in small Python scripts. A cell is either text or
 * missing, so numbers, booleans, dates and error values are compared by the text they turn into.
 * Other tools also read the written files, which shows mistakes that a round trip would hide. The
 * remaining tests expect refusals: for texts that are too long, parts that unpack too far, sheets
 * that span too many cells and broken archives.
 */
#include "Foundation/External/Excel/Excel.h"
#include "Foundation/External/Csv/Csv.h"
#include "Foundation/External/Excel/SpreadsheetDate.h"
#include "Foundation/External/Excel/XlsxReader.h"
#include "ToolsTestSupport.h"

#include "Runtime/Exception.h"
#include "Runtime/MemoryStream.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace Orrin {
namespace {

// Makes a cell that is present, so T("") is an empty text while std::nullopt is a missing cell.
TableCell T(const char* s) {
    return std::string(s);
}

TEST(Excel, ReadsAWorkbookWrittenByOpenpyxl) {
    ASSERT_TRUE(ToolsTest::OpenpyxlAvailable());
    TempDirectory dir;
    std::string path = dir / "peer.xlsx";
    auto r = ToolsTest::RunPython(dir, R"(
import openpyxl, sys, zipfile
path = sys.argv[1]
wb = openpyxl.Workbook()
ws = wb.active
ws.title = "Data"
ws["A1"] = "name"
ws["B1"] = 3
ws["C1"] = 1.5
ws["E1"] = "  "
ws["A5"] = True
ws["B5"] = -2.25e-7
ws["C5"] = "中文 & <tag>"
ws["D5"] = False
ws2 = wb.create_sheet("Second")
ws2["B1"] = "x"
ws2["A2"] = 1e20
wb.save(path)
# openpyxl writes shared strings only; add a row of inline strings (plain, rich runs, escapes) by hand.
src = zipfile.ZipFile(path)
parts = {n: src.read(n) for n in src.namelist()}
src.close()
row = ('<row r="3"><c r="A3" t="inlineStr"><is><t>inline</t></is></c>'
       '<c r="C3" t="inlineStr"><is><r><t>ri</t></r><r><t>ch</t></r><rPh><t>ignored</t></rPh></is></c>'
       '<c r="D3" t="inlineStr"><is><t>_x0041__x005F_x</t></is></c>'
       '<c r="E3" t="str"><v>formula text</v></c><c r="F3" t="e"><v>#DIV/0!</v></c></row></sheetData>')
name = "xl/worksheets/sheet2.xml"
parts[name] = parts[name].decode().replace("</sheetData>", row).encode()
with zipfile.ZipFile(path, "w", zipfile.ZIP_DEFLATED) as out:
    for n, data in parts.items():
        out.writestr(n, data)
)",
                                  path);
    ASSERT_EQ(r.status, 0) << r.output;

    auto sheets = Excel::LoadFromFile(path);
    ASSERT_EQ(sheets.size(), 2u);
    // Positions are kept: D1 was not set and reads as missing, rows 2 to 4 come back as empty
    // rows, and the two spaces in E1 are not trimmed. Booleans read as TRUE and FALSE, and
    // -2.25e-7 gets a two-digit exponent.
    TableDocument first{
        {T("name"), T("3"), T("1.5"), std::nullopt, T("  ")},       {}, {}, {},
        {T("TRUE"), T("-2.25e-07"), T("中文 & <tag>"), T("FALSE")},
    };
    EXPECT_EQ(sheets[0], first);
    // The third row holds the inline strings. The runs "ri" and "ch" join to "rich", and the
    // phonetic text in rPh is left out. _x0041_ decodes to A and _x005F_ to an underscore, so with
    // the x after them the cell reads A_x. The formula gives its stored result, and the error cell
    // its error text.
    TableDocument second{
        {std::nullopt, T("x")},
        {T("1e+20")},
        {T("inline"), std::nullopt, T("rich"), T("A_x"), T("formula text"), T("#DIV/0!")},
    };
    EXPECT_EQ(sheets[1], second);
}

// One workbook for the write tests, with what a writer can easily lose: a gap inside a row, an
// empty row, leading spaces, a line break, and a row whose first cell is missing.
TableWorkbook SampleWorkbook() {
    return {
        {{T("id"), T("text"), std::nullopt, T("中文")},
         {},
         {T("1"), T("say \"hi\""), T("  lead"), T("a\nb")}},
        {{std::nullopt, T("second")}},
    };
}

TEST(Excel, OpenpyxlReadsWhatWeWriteAsSharedStrings) {
    ASSERT_TRUE(ToolsTest::OpenpyxlAvailable());
    TempDirectory dir;
    std::string path = dir / "ours.xlsx";
    Excel::SaveToFile(SampleWorkbook(), path);
    auto r = ToolsTest::RunPython(dir, R"(
import openpyxl, sys, json, zipfile
wb = openpyxl.load_workbook(sys.argv[1])
out = []
for ws in wb.worksheets:
    rows = [[c.value for c in row] for row in ws.iter_rows()]
    types = sorted({c.data_type for row in ws.iter_rows() for c in row if c.value is not None})
    out.append({"title": ws.title, "rows": rows, "types": types})
z = zipfile.ZipFile(sys.argv[1])
inline = any(b"inlineStr" in z.read(n) for n in z.namelist() if n.startswith("xl/worksheets/"))
print(json.dumps({"sheets": out, "inline": inline, "shared": "xl/sharedStrings.xml" in z.namelist()}))
)",
                                  path);
    ASSERT_EQ(r.status, 0) << r.output;
    auto j = nlohmann::json::parse(r.output);
    // Texts have to be stored in the shared string table, with the cells pointing into it, and not
    // inside the cells themselves.
    EXPECT_FALSE(j["inline"].get<bool>());
    EXPECT_TRUE(j["shared"].get<bool>());
    ASSERT_EQ(j["sheets"].size(), 2u);
    EXPECT_EQ(j["sheets"][0]["title"], "sheet0");
    EXPECT_EQ(j["sheets"][1]["title"], "sheet1");
    // "s" is openpyxl's type for a string cell, so even "1" was stored as a text and not as a
    // number.
    EXPECT_EQ(j["sheets"][0]["types"], nlohmann::json::array({"s"}));
    // openpyxl hands out full rectangles, so the empty second row shows as four nulls and the gap
    // in the first row as one.
    auto expected0 = nlohmann::json::parse(R"([["id","text",null,"中文"],[null,null,null,null],
                                              ["1","say \"hi\"","  lead","a\nb"]])");
    EXPECT_EQ(j["sheets"][0]["rows"], expected0);
    EXPECT_EQ(j["sheets"][1]["rows"], nlohmann::json::parse(R"([[null,"second"]])"));
}

TEST(Excel, Xlsx2csvReadsWhatWeWrite) {
    auto probe = ToolsTest::Run("command -v xlsx2csv");
    ASSERT_EQ(probe.status, 0) << "peer missing: xlsx2csv (scripts/install-deps.sh installs it)";
    TempDirectory dir;
    std::string path = dir / "ours.xlsx";
    Excel::SaveToFile(SampleWorkbook(), path);
    auto r = ToolsTest::Run("xlsx2csv -s 1 " + path + " 2>&1");
    ASSERT_EQ(r.status, 0) << r.output;
    auto rows = Csv::LoadFrom(std::string_view(r.output));
    // Empty cells at the end of a row and empty rows at the end of the sheet are cut off first, so
    // padding in the tool's output makes no difference to the comparison.
    for (auto& row : rows) {
        while (!row.empty() && (!row.back() || row.back()->empty()))
            row.pop_back();
    }
    while (!rows.empty() && rows.back().empty())
        rows.pop_back();
    // CSV cannot tell a missing cell from an empty one, so the gap in the first row is expected as
    // an empty text.
    TableDocument expected{
        {T("id"), T("text"), T(""), T("中文")}, {}, {T("1"), T("say \"hi\""), T("  lead"), T("a\nb")}};
    EXPECT_EQ(rows, expected);
}

TEST(Excel, BytesRoundTripKeepsSheetsRowsAndGaps) {
    auto workbook = SampleWorkbook();
    auto bytes = Excel::SaveTo(workbook);
    ASSERT_GT(bytes.size(), 4u);
    // A workbook is a zip archive, and its first entry begins with the letters PK.
    EXPECT_EQ(bytes[0], 'P');
    EXPECT_EQ(bytes[1], 'K');
    EXPECT_EQ(Excel::LoadFrom(std::span<const uint8_t>(bytes)), workbook);
}

TEST(Excel, EmptyTextCellsAreLeftOut) {
    // Once saved, an empty text and a missing cell are the same. A workbook that contains T("")
    // therefore does not come back equal to itself, though the cells after it keep their columns.
    TableWorkbook workbook{{{T(""), T("a")}}};
    TableWorkbook expected{{{std::nullopt, T("a")}}};
    auto bytes = Excel::SaveTo(workbook);
    EXPECT_EQ(Excel::LoadFrom(std::span<const uint8_t>(bytes)), expected);
}

TEST(Excel, TooLongTextIsRefusedNotCut) {
    // 32767 characters is the most a spreadsheet cell can hold. One more has to fail, because
    // cutting the text would lose data without a word; the longest allowed text must come back
    // whole.
    TableWorkbook workbook{{{std::string(32768, 'x')}}};
    EXPECT_THROW(Excel::SaveTo(workbook), Runtime::Exception);
    TableWorkbook fits{{{std::string(32767, 'x')}}};
    auto bytes = Excel::SaveTo(fits);
    EXPECT_EQ(Excel::LoadFrom(std::span<const uint8_t>(bytes)), fits);
}

TEST(Excel, PartsThatUnpackBeyondTheCapAreRefused) {
    ASSERT_TRUE(ToolsTest::OpenpyxlAvailable());
    TempDirectory dir;
    std::string path = dir / "bomb.xlsx";
    auto r = ToolsTest::RunPython(dir, R"(
import sys, zipfile
with zipfile.ZipFile(sys.argv[1], "w", zipfile.ZIP_DEFLATED) as z:
    z.writestr("xl/workbook.xml", b" " * (2 << 20))
)",
                                  path);
    ASSERT_EQ(r.status, 0) << r.output;
    auto bytes = ToolsTest::ReadFile(path);
    std::vector<uint8_t> content(bytes.begin(), bytes.end());
    // Two MiB of spaces pack into less than 64 KiB, so the size of the file says nothing about how
    // much memory its parts need. The limit has to act on the unpacked bytes.
    EXPECT_LT(content.size(), 64u * 1024);
    try {
        // The reader takes the cap as an argument, which lets the test use 1 << 20 = 1048576
        // bytes, half of what the part unpacks to.
        XlsxReader(content, 1 << 20).ReadAll();
        FAIL() << "no error";
    } catch (const Runtime::Exception& e) {
        EXPECT_EQ(e.Message(),
                  "Invalid xlsx workbook: part xl/workbook.xml unpacks to more than 1048576 bytes");
    }
}

TEST(Excel, ReadsPrefixedElementsAbsoluteTargetsAndCellsWithoutReferences) {
    ASSERT_TRUE(ToolsTest::OpenpyxlAvailable());
    TempDirectory dir;
    std::string path = dir / "hand.xlsx";
    auto r = ToolsTest::RunPython(dir, R"(
import sys, zipfile
ns = 'xmlns:x="http://purl.oclc.org/ooxml/spreadsheetml/main" xmlns:r="http://purl.oclc.org/ooxml/officeDocument/relationships"'
parts = {
    "_rels/.rels": '<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">'
                   '<Relationship Id="rId1" Type="http://purl.oclc.org/ooxml/officeDocument/relationships/officeDocument" Target="book/main.xml"/>'
                   '</Relationships>',
    "book/_rels/main.xml.rels": '<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">'
                   '<Relationship Id="s2" Type="http://purl.oclc.org/ooxml/officeDocument/relationships/worksheet" Target="/sheets/b.xml"/>'
                   '<Relationship Id="s1" Type="http://purl.oclc.org/ooxml/officeDocument/relationships/worksheet" Target="../sheets/a.xml"/>'
                   '<Relationship Id="ss" Type="http://purl.oclc.org/ooxml/officeDocument/relationships/sharedStrings" Target="strings.xml"/>'
                   '</Relationships>',
    "book/main.xml": '<x:workbook ' + ns + '><x:sheets><x:sheet name="first" sheetId="1" r:id="s1"/>'
                     '<x:sheet name="second" sheetId="2" r:id="s2"/></x:sheets></x:workbook>',
    "book/strings.xml": '<x:sst ' + ns + '><x:si><x:t xml:space="preserve">   </x:t></x:si>'
                        '<x:si><x:r><x:t>a</x:t></x:r><x:r><x:t>b_x000D_c</x:t></x:r><x:rPh><x:t>no</x:t></x:rPh></x:si></x:sst>',
    "sheets/a.xml": '<x:worksheet ' + ns + '><x:sheetData><x:row><x:c t="s"><x:v>0</x:v></x:c><x:c t="b"><x:v>1</x:v></x:c>'
                    '<x:c><x:v>2.50</x:v></x:c></x:row><x:row><x:c r="C2" t="s"><x:v>1</x:v></x:c><x:c/></x:row></x:sheetData></x:worksheet>',
    "sheets/b.xml": '<x:worksheet ' + ns + '><x:sheetData/></x:worksheet>',
}
with zipfile.ZipFile(sys.argv[1], "w") as z:
    for name, text in parts.items():
        z.writestr(name, text)
)",
                                  path);
    ASSERT_EQ(r.status, 0) << r.output;
    // Sheets come in the order of the workbook's own list: the relationship s2 is written first,
    // yet a.xml is the first sheet. Targets are found both from the root of the archive
    // (/sheets/b.xml) and relative to the book folder (../sheets/a.xml), and the x: prefix must
    // not hide any element.
    auto sheets = Excel::LoadFromFile(path);
    ASSERT_EQ(sheets.size(), 2u);
    // A cell without a reference goes into the next column, so the first row fills A, B and C,
    // while C2 in the second row leaves two missing cells before it. The empty cell after C2 adds
    // nothing. 2.50 becomes 2.5 because a number is written anew from its value, and _x000D_
    // decodes to a carriage return.
    TableDocument first{{T("   "), T("TRUE"), T("2.5")}, {std::nullopt, std::nullopt, T("ab\rc")}};
    EXPECT_EQ(sheets[0], first);
    EXPECT_TRUE(sheets[1].empty());
}

TEST(Excel, TextThatLooksLikeAnEscapeComesBackUnchanged) {
    ASSERT_TRUE(ToolsTest::OpenpyxlAvailable());
    TempDirectory dir;
    std::string path = dir / "escapes.xlsx";
    // The writer has to escape the underscore of such a text, or the reader would decode it and
    // _x0041_ would come back as A. _x00_ has two hex digits where an escape needs four, and the
    // last text hides the pattern between further underscores.
    TableWorkbook book{{{T("_x0041_"), T("a_x005F_b"), T("_x00_"), T("__x1234__x")}}};
    Excel::SaveToFile(book, path);
    EXPECT_EQ(Excel::LoadFromFile(path), book);
    auto r = ToolsTest::RunPython(dir, R"(
import openpyxl, sys, json
print(json.dumps([c.value for c in next(openpyxl.load_workbook(sys.argv[1]).active.iter_rows())]))
)",
                                  path);
    ASSERT_EQ(r.status, 0) << r.output;
    // openpyxl drops every "x005F_" of a shared string, so it cannot give back a literal "_x005F_".
    auto peer = nlohmann::json::parse(r.output);
    EXPECT_EQ(peer[0], "_x0041_");
    EXPECT_EQ(peer[2], "_x00_");
    EXPECT_EQ(peer[3], "__x1234__x");
}

TEST(Excel, NumberFormatsTellDatesFromNumbers) {
    using Kind = SpreadsheetDate::Kind;
    struct Case {
        const char* code;
        Kind kind;
    };
    // Letters in quoted text and in brackets such as [Red] do not count, or "days" and Red would
    // look like dates. [h] is the exception and means elapsed hours. The letter m is a month in
    // mmm-yy but minutes next to h or s, as in mm:ss.0. The E of 0.00E+00 belongs to the exponent.
    const Case cases[] = {
        {"yyyy-mm-dd", Kind::Date},
        {"yyyy\"年\"m\"月\"d\"日\"", Kind::Date},
        {"mmm-yy", Kind::Date},
        {"h:mm", Kind::Time},
        {"mm:ss.0", Kind::Time},
        {"[h]:mm:ss", Kind::Time},
        {"m/d/yy h:mm AM/PM", Kind::DateTime},
        {"[$-409]yyyy-mm-dd hh:mm:ss;@", Kind::DateTime},
        {"General", Kind::None},
        {"0.00", Kind::None},
        {"[Red]#,##0;[Blue]-#,##0", Kind::None},
        {"\"days\" 0", Kind::None},
        {"0.00E+00", Kind::None},
        {"@", Kind::None},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SpreadsheetDate::KindOfCode(c.code), c.kind) << c.code;
    // These numbers stand for formats built into spreadsheets, so a file need not spell out their
    // codes and the number alone has to be enough.
    EXPECT_EQ(SpreadsheetDate::KindOf(14, ""), Kind::Date);
    EXPECT_EQ(SpreadsheetDate::KindOf(21, ""), Kind::Time);
    EXPECT_EQ(SpreadsheetDate::KindOf(22, ""), Kind::DateTime);
    EXPECT_EQ(SpreadsheetDate::KindOf(2, ""), Kind::None);
}

TEST(Excel, DateCellsReadAsTheTextASpreadsheetShows) {
    ASSERT_TRUE(ToolsTest::OpenpyxlAvailable());
    auto probe = ToolsTest::Run("command -v xlsx2csv");
    ASSERT_EQ(probe.status, 0) << "peer missing: xlsx2csv (scripts/install-deps.sh installs it)";
    TempDirectory dir;
    // The two date systems count days from different starts, so the same stored number means
    // another day in each. The reader has to follow the setting of the workbook; the dates from
    // 2024 must read the same in both rounds.
    for (bool mac : {false, true}) {
        std::string path = dir / (mac ? "dates1904.xlsx" : "dates.xlsx");
        auto r = ToolsTest::RunPython(dir, R"(
import openpyxl, sys, datetime
from openpyxl.utils.datetime import CALENDAR_MAC_1904
wb = openpyxl.Workbook()
if sys.argv[2] == "1":
    wb.epoch = CALENDAR_MAC_1904
ws = wb.active
early = datetime.datetime(1904, 1, 2) if sys.argv[2] == "1" else datetime.datetime(1900, 1, 1)
ws.append([datetime.datetime(2024, 1, 5, 9, 3, 7), datetime.date(2024, 1, 5), early,
           45296.377, 3, datetime.datetime(2024, 1, 5, 9, 3, 7)])
ws["B1"].number_format = "yyyy-mm-dd"
ws["F1"].number_format = 'yyyy"年"m"月"d"日"'
wb.save(sys.argv[1])
)",
                                      path + (mac ? " 1" : " 0"));
        ASSERT_EQ(r.status, 0) << r.output;
        auto rows = Excel::LoadFromFile(path).at(0);
        ASSERT_EQ(rows.size(), 1u);
        // The first day of each date system, where the 1900 system's missing leap day shifts nothing yet.
        TableRow expected{
            T("2024-01-05 09:03:07"), T("2024-01-05"), T(mac ? "1904-01-02 00:00:00" : "1900-01-01 00:00:00"),
            T("45296.377"),           T("3"),          T("2024-01-05")};
        EXPECT_EQ(rows[0], expected) << path;

        // The peers agree: openpyxl's dates and xlsx2csv's text of the date and date-time cells.
        auto peer = ToolsTest::RunPython(dir, R"(
import openpyxl, sys
print(openpyxl.load_workbook(sys.argv[1]).active["A1"].value)
)",
                                         path);
        EXPECT_EQ(peer.output, "2024-01-05 09:03:07\n");
        auto csv = ToolsTest::Run("xlsx2csv " + path + " 2>&1");
        ASSERT_EQ(csv.status, 0) << csv.output;
        auto peerRow = Csv::LoadFrom(std::string_view(csv.output)).at(0);
        EXPECT_EQ(peerRow.at(0), expected[0]);
        EXPECT_EQ(peerRow.at(1), expected[1]);
        EXPECT_EQ(peerRow.at(4), expected[4]);
    }
}

TEST(Excel, FarCellsThatWouldSpanHugeSheetsAreRefused) {
    ASSERT_TRUE(ToolsTest::OpenpyxlAvailable());
    TempDirectory dir;
    std::string path = dir / "far.xlsx";
    auto r = ToolsTest::RunPython(dir, R"(
import openpyxl, sys
wb = openpyxl.Workbook()
for row in range(1, 2001):
    wb.active.cell(row=row, column=16384, value=row)
wb.save(sys.argv[1])
)",
                                  path);
    ASSERT_EQ(r.status, 0) << r.output;
    // Each row has one cell, in column 16384, and a row is filled up to its last cell. That makes
    // 2000 x 16384 = 32,768,000 cells, almost twice the limit of 16,777,216, from a file of less
    // than 1 MiB.
    EXPECT_LT(ToolsTest::ReadFile(path).size(), 1u << 20);
    try {
        Excel::LoadFromFile(path);
        FAIL() << "no error";
    } catch (const Runtime::Exception& e) {
        EXPECT_EQ(e.Message(),
                  "Invalid xlsx workbook: xl/worksheets/sheet1.xml spans more than 16777216 cells");
    }
}

TEST(Excel, TheCellLimitHoldsForTheWholeWorkbookAndASharedSheetPartIsReadOnce) {
    ASSERT_TRUE(ToolsTest::OpenpyxlAvailable());
    // Sheets that all name one sheet part: a part of 1,029 rows reaching column WZZ fits the limit once
    // (16,722,279 cells and rows), but not eight times over.
    auto make = [](const TempDirectory& dir, const std::string& path, int sheets, int rows) {
        auto r = ToolsTest::RunPython(dir, R"(
import sys, zipfile
path, sheets, rows = sys.argv[1], int(sys.argv[2]), int(sys.argv[3])
ns = 'xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main" xmlns:r="http://schemas.openxmlformats.org/officeDocument/2006/relationships"'
rel = '<Relationship Id="r%d" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/worksheet" Target="worksheets/big.xml"/>'
with zipfile.ZipFile(path, "w", zipfile.ZIP_DEFLATED) as z:
    z.writestr("xl/workbook.xml", "<workbook %s><sheets>%s</sheets></workbook>" % (ns,
        "".join('<sheet name="s%d" sheetId="%d" r:id="r%d"/>' % (i, i + 1, i) for i in range(sheets))))
    z.writestr("xl/_rels/workbook.xml.rels", '<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">%s</Relationships>'
        % "".join(rel % i for i in range(sheets)))
    z.writestr("xl/worksheets/big.xml", "<worksheet %s><sheetData>%s</sheetData></worksheet>" % (ns,
        "".join('<row r="%d"><c r="WZZ%d"><v>%d</v></c></row>' % (r, r, r) for r in range(1, rows + 1))))
)",
                                      path + " " + std::to_string(sheets) + " " + std::to_string(rows));
        ASSERT_EQ(r.status, 0) << r.output;
    };
    TempDirectory dir;
    std::string path = dir / "shared.xlsx";
    // Read once, the part counts 54,937 below the limit of 16,777,216. The second sheet that names
    // it already goes over, so the refusal shows that the count runs on across sheets and includes
    // repeated parts.
    make(dir, path, 8, 1029);
    EXPECT_LT(ToolsTest::ReadFile(path).size(), 16u * 1024);
    try {
        Excel::LoadFromFile(path);
        FAIL() << "no error";
    } catch (const Runtime::Exception& e) {
        EXPECT_EQ(e.Message(), "Invalid xlsx workbook: xl/worksheets/big.xml spans more than 16777216 cells");
    }

    make(dir, path, 3, 2);
    TableRow row(16250);
    // WZZ is column 23 x 676 + 26 x 26 + 26 = 16250, which is index 16249.
    row[16249] = T("1");
    TableDocument sheet{row, row};
    sheet[1][16249] = T("2");
    // Three sheets of 2 x 16250 cells make 97,500, far below the limit. Each sheet has to receive
    // the full content, even though all three name the same part.
    EXPECT_EQ(Excel::LoadFromFile(path), (TableWorkbook{sheet, sheet, sheet}));
}

TEST(Excel, APartThatHoldsLessThanItsHeaderClaimsFails) {
    // A stored workbook part that claims 400 MiB and holds 11 bytes.
    TempDirectory dir;
    std::string path = dir / "claims.xlsx";
    // The headers are packed by hand, because a normal zip writer would record the true size. Both
    // the local and the central header carry the false claim of 400 << 20 bytes, while the
    // checksum and the stored size match the data, so the unpacked size is the one thing that is
    // wrong.
    auto r = ToolsTest::RunPython(dir, R"(
import struct, sys, zlib
name, data, claim = b"xl/workbook.xml", b"<workbook/>", 400 << 20
crc = zlib.crc32(data)
local = struct.pack("<IHHHHHIIIHH", 0x04034B50, 20, 0, 0, 0, 0x21, crc, len(data), claim, len(name), 0) + name + data
central = struct.pack("<IHHHHHHIIIHHHHHII", 0x02014B50, 0x0314, 20, 0, 0, 0, 0x21, crc, len(data), claim,
                      len(name), 0, 0, 0, 0, 0, 0) + name
end = struct.pack("<IHHHHIIH", 0x06054B50, 0, 0, 1, 1, len(central), len(local), 0)
open(sys.argv[1], "wb").write(local + central + end)
)",
                                  path);
    ASSERT_EQ(r.status, 0) << r.output;
    try {
        Excel::LoadFromFile(path);
        FAIL() << "no error";
    } catch (const Runtime::Exception& e) {
        // The error has to name the part that could not be read; the words after the last colon
        // are those of the zip library.
        EXPECT_EQ(e.Message(),
                  "Invalid xlsx workbook: cannot read part xl/workbook.xml: Zip archive inconsistent");
    }
}

TEST(Excel, StreamsCarryTheWorkbook) {
    Runtime::MemoryStream stream;
    Excel::SaveTo(SampleWorkbook(), stream);
    // Writing leaves the position behind the last byte, so it goes back to the start before
    // reading. This needs a stream that is still open: unlike Csv::SaveTo, saving a workbook must
    // not close it.
    stream.SetPosition(0);
    EXPECT_EQ(Excel::LoadFrom(stream), SampleWorkbook());
}

TEST(Excel, BytesThatAreNoWorkbookFail) {
    // The bytes spell "not zip" and lack the PK mark of an archive. They have to raise an error,
    // as an empty result would look like a workbook without sheets.
    std::vector<uint8_t> junk{'n', 'o', 't', ' ', 'z', 'i', 'p'};
    EXPECT_THROW(Excel::LoadFrom(std::span<const uint8_t>(junk)), Runtime::Exception);
}

} // namespace
} // namespace Orrin
