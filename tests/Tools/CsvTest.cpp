/*
 * Pins the CSV text from both sides: what a TableDocument is written as, and which rows and fields
 * come back on reading. The two are not exact inverses, because a missing field is written as
 * nothing and read as empty text. The same kind of document also goes through byte spans, streams
 * and text readers and writers, which are expected to be closed after use.
 */
#include "Foundation/External/Csv/Csv.h"

#include "Runtime/Exception.h"
#include "Runtime/FileStream.h"
#include "Runtime/MemoryStream.h"
#include "Runtime/StreamReader.h"
#include "Runtime/StreamWriter.h"
#include "ToolsTestSupport.h"

#include <gtest/gtest.h>

namespace Orrin {
namespace {

TEST(Csv, WritesEveryPresentFieldQuotedAndMissingAsNothing) {
    // A quote inside a field is doubled. The missing cell leaves nothing after its comma, while
    // the empty text in the next row is written as a pair of quotes.
    TableDocument doc{{std::string("say \"hi\""), std::nullopt}, {std::string(""), std::string("a,b")}};
    EXPECT_EQ(Csv::SaveTo(doc), "\"say \"\"hi\"\"\",\n\"\",\"a,b\"\n");
}

TEST(Csv, SaveToBytesIsExactlyTheText) {
    TableDocument doc{{std::string("中文"), std::nullopt, std::string("x")}};
    std::string text = Csv::SaveTo(doc);
    auto bytes = Csv::SaveToBytes(doc);
    EXPECT_EQ(std::string(bytes.begin(), bytes.end()), text);
    EXPECT_EQ(bytes.size(), text.size());
}

TEST(Csv, ReadsQuotedFieldsAcrossLinesAndBothLineEnds) {
    struct Case {
        const char* text;
        TableDocument expected;
    };
    // Only a field that opens with a quote is a quoted one, so a leading space turns the quotes
    // into plain text. A backslash escapes nothing, a lone \r stays in its field, an empty line is
    // a row with one empty field, and the last line end adds no row.
    const Case cases[] = {
        {"", {}},
        {"a,b\n", {{"a", "b"}}},
        {"a,b", {{"a", "b"}}},
        {"a,b\r\nc\n", {{"a", "b"}, {"c"}}},
        {"\"x,\ny\r\nz\",\"\"\"\"\n", {{"x,\ny\r\nz", "\""}}},
        {",\n", {{"", ""}}},
        {"a\n\nb\n", {{"a"}, {""}, {"b"}}},
        {"a\\\"b,\\n\n", {{"a\\\"b", "\\n"}}},
        {" \"a\" ,b\n", {{" \"a\" ", "b"}}},
        {"a\rb\n", {{"a\rb"}}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Csv::LoadFrom(std::string_view(c.text)), c.expected) << c.text;
}

TEST(Csv, UnterminatedQuoteFails) {
    try {
        Csv::LoadFrom(std::string_view("a,\"open\n"));
        FAIL() << "no error";
    } catch (const Runtime::Exception& e) {
        EXPECT_EQ(e.Message(), "Un-terminated quoted field at end of CSV line");
    }
}

TEST(Csv, WriteThenReadGivesPresentFieldsBackAndMissingAsEmpty) {
    // Commas, line ends and outer spaces survive because each present field is written in quotes.
    TableDocument doc{{std::string("a\\b"), std::nullopt, std::string("\"q\"\r\n,")}, {std::string(" x ")}};
    TableDocument expected{{std::string("a\\b"), std::string(""), std::string("\"q\"\r\n,")},
                           {std::string(" x ")}};
    EXPECT_EQ(Csv::LoadFrom(std::string_view(Csv::SaveTo(doc))), expected);
}

TEST(Csv, BytesAreDecodedByTheirByteOrderMark) {
    std::vector<uint8_t> utf8{0xEF, 0xBB, 0xBF, 'a', ',', 'b'};
    EXPECT_EQ(Csv::LoadFrom(std::span<const uint8_t>(utf8)), (TableDocument{{"a", "b"}}));
    // Little-endian puts the low byte first, so 0x2D, 0x4E is U+4E2D; the big-endian bytes below
    // spell the same character as 0x4E, 0x2D.
    std::vector<uint8_t> utf16le{0xFF, 0xFE, 'a', 0, ',', 0, 0x2D, 0x4E};
    EXPECT_EQ(Csv::LoadFrom(std::span<const uint8_t>(utf16le)), (TableDocument{{"a", "中"}}));
    std::vector<uint8_t> utf16be{0xFE, 0xFF, 0, 'x', 0x4E, 0x2D};
    EXPECT_EQ(Csv::LoadFrom(std::span<const uint8_t>(utf16be)), (TableDocument{{"x中"}}));
}

TEST(Csv, StreamsAreClosedAfterUse) {
    auto in = std::make_shared<Runtime::MemoryStream>(std::vector<uint8_t>{'a', '\n'});
    EXPECT_EQ(Csv::LoadFrom(*in), (TableDocument{{"a"}}));
    // The test still holds the stream, so the closing shows as CanRead turning false.
    EXPECT_FALSE(in->CanRead());

    Runtime::MemoryStream out;
    Csv::SaveTo(TableDocument{{std::string("z")}}, out);
    EXPECT_FALSE(out.CanWrite());
    EXPECT_EQ(std::string(out.Bytes().begin(), out.Bytes().end()), "\"z\"\n");
}

TEST(Csv, TextReadersAndWritersCarryTheDocument) {
    // A UTF-16 file's bytes, the mark first, read through a text reader over a file stream.
    TempDirectory dir;
    std::string path = dir / "utf16.csv";
    std::string ascii = "id,\"two\nlines\"\r\n";
    std::string utf16 = "\xFF\xFE";
    // A zero high byte follows each ASCII character, to match the FF FE mark.
    for (char c : ascii)
        utf16 += std::string{c, '\0'};
    utf16 += std::string("\x2D\x4E", 2); // 中
    ToolsTest::WriteFile(path, utf16);
    Runtime::FileStream file(path, Runtime::FileMode::Open, Runtime::FileAccess::Read);
    Runtime::StreamReader reader(file, 3);
    EXPECT_EQ(Csv::LoadFrom(reader), (TableDocument{{"id", "two\nlines"}, {"中"}}));
    EXPECT_FALSE(file.CanRead());

    TableDocument doc{{std::string("中文"), std::nullopt, std::string("a\"b")}};
    Runtime::MemoryStream out;
    Runtime::StreamWriter writer(out, 4);
    Csv::SaveTo(doc, writer);
    EXPECT_FALSE(out.CanWrite());
    EXPECT_EQ(std::string(out.Bytes().begin(), out.Bytes().end()), Csv::SaveTo(doc));
}

} // namespace
} // namespace Orrin
