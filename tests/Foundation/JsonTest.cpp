/*
 * Pins down how JSON text becomes runtime values and how those values are written back. LoadFrom
 * and LoadFromFile parse into the requested type, and SaveTo and SaveToBytes write it in pretty or
 * minified form. The tests cover number kinds, key order, malformed input, encodings and nesting
 * limits, then exact output bytes, round trips and file replacement. Many expectations compare
 * whole strings, so a change in spacing or number format shows up here.
 */
#include "Foundation/External/Json/Json.h"

#include "Runtime/Exception.h"
#include "Runtime/List.h"
#include "TempDirectory.h"

#include <gtest/gtest.h>

#include <filesystem>

using Orrin::Dbase;
using Orrin::DbasePtr;
using Orrin::Json;
using Runtime::Value;

namespace {

// Asking for a plain Value accepts a root of any kind, including bare numbers and null.
Value Parse(std::string_view text) {
    return Json::LoadFrom<Value>(text);
}

// The element type is Object so that one array can mix numbers, maps, nulls and lists.
Runtime::ArrayPtr Objects(std::vector<Value> values) {
    return Runtime::Array::FromValues(Runtime::Object::StaticType(), std::move(values));
}

// True only for a Format exception that carries a message. A Runtime exception of another kind
// counts as false, just like text that parses.
bool RaisesFormat(std::string_view text) {
    try {
        Json::LoadFrom<Dbase>(text);
    } catch (const Runtime::Exception& e) {
        return e.Kind() == Runtime::ExceptionKind::Format && !e.Message().empty();
    }
    return false;
}

} // namespace

TEST(Json, NumbersByTheEighteenCharacterRule) {
    struct Case {
        const char* text;
        Value expected;
    };
    // An integer of at most 18 characters, sign included, becomes a 32-bit integer if it fits and
    // a 64-bit one otherwise; anything longer becomes a double. So -99999999999999999, with 18
    // characters, stays an integer, while one more digit makes it a double. A fraction or exponent
    // gives a double even for whole amounts such as 1e2.
    const Case cases[] = {
        {"0", 0},
        {"-0", 0},
        {"2147483647", 2147483647},
        {"-2147483648", INT32_MIN},
        {"2147483648", int64_t{2147483648}},
        {"999999999999999999", int64_t{999999999999999999}},
        {"-99999999999999999", int64_t{-99999999999999999}},
        {"-999999999999999999", -999999999999999999.0},
        {"1000000000000000000", 1e18},
        {"18446744073709551616", 18446744073709551616.0},
        {"1.0", 1.0},
        {"1e2", 100.0},
        {"-2.5E-3", -0.0025},
        {"true", true},
        {"null", Value()},
        {"\"x\"", "x"},
    };
    for (const auto& c : cases) {
        Value got = Parse(c.text);
        EXPECT_EQ(got, c.expected) << c.text;
        // The type is compared as well, so that a number of the right amount but the wrong kind
        // fails.
        EXPECT_EQ(got.GetType(), c.expected.GetType()) << c.text;
    }
}

TEST(Json, ReadsDocumentOrderAndTheLastOfDuplicateNames) {
    auto db =
        Json::LoadFrom<Dbase>(R"({"b":1,"a":{"y":1,"x":2,"y":3},"b":2,"list":[],"c":[true,null,"s",[1]]})");
    // A repeated name keeps its first position but takes its last value: "b" still leads although
    // its value is now 2.
    EXPECT_EQ(db->Keys(), (std::vector<std::string>{"b", "a", "list", "c"}));
    EXPECT_EQ(db->Get("b"), Value(2));
    auto nested = db->Get<Runtime::DictionaryPtr>("a");
    EXPECT_EQ(nested->Count(), 2);
    // The same rule holds in nested maps, where "y" stays ahead of "x" with the value 3.
    EXPECT_EQ(Json::SaveTo(nested, true), R"({"y":3,"x":2})");
    EXPECT_EQ(db->Get<Runtime::ArrayPtr>("list")->Length(), 0);
    auto c = db->Get<Runtime::ArrayPtr>("c");
    ASSERT_EQ(c->Length(), 4);
    EXPECT_EQ(c->Get(0), Value(true));
    EXPECT_TRUE(c->Get(1).IsNull());
    EXPECT_EQ(c->Get(3).As<Runtime::ArrayPtr>()->Get(0), Value(1));

    // A JSON null is accepted for an object type and gives a null pointer, so callers must check
    // the result.
    EXPECT_EQ(Json::LoadFrom<Dbase>("null"), nullptr);
    EXPECT_EQ(Json::LoadFrom<Runtime::Dictionary>(R"({"k":"v"})")->Get<std::string>(Value("k")), "v");
    EXPECT_EQ(Json::LoadFrom<Runtime::Array>("[1,2]")->Length(), 2);
    EXPECT_EQ(Json::LoadFrom<std::string>("\"\\u4e2d\\n\""), "中\n");
    // A root of the wrong shape raises an exception instead of giving a null or empty result.
    EXPECT_THROW(Json::LoadFrom<Dbase>("[1]"), Runtime::Exception);
    EXPECT_THROW(Json::LoadFrom<Runtime::Array>("{}"), Runtime::Exception);
}

TEST(Json, MalformedTextRaisesTheReadersMessage) {
    // The last two cases differ in kind: a raw control character is refused inside a string, and
    // an invalid byte is refused outside one.
    for (const char* bad : {"", "{", "{\"a\":}", "{\"a\":1,}", "[1 2]", "{'a':1}", "{\"a\":1} x", "01",
                            "{\"a\":\"\x01\"}", "{\"a\":\xFF}"})
        EXPECT_TRUE(RaisesFormat(bad)) << bad;
}

TEST(Json, MalformedUtf8InTextsBecomesReplacementCharacters) {
    // The literal is split after \xFF because the following "b" would otherwise be read as another
    // hex digit.
    auto db = Json::LoadFrom<Dbase>("{\"notice\":\"a\xFF"
                                    "b\",\"k\xC3\":1}");
    EXPECT_EQ(db->Get<std::string>("notice"), "a\xEF\xBF\xBD"
                                              "b");
    // The lone lead byte C3 is replaced without swallowing the quote behind it, so the name still
    // ends where it should.
    EXPECT_EQ(db->Keys()[1], "k\xEF\xBF\xBD");
}

TEST(Json, ByteOrderMarkFailsInBytesAndIsDroppedFromFiles) {
    TempDirectory dir;
    std::string text = "\xEF\xBB\xBF{\"version\":\"1.0\"}";
    std::vector<uint8_t> bytes(text.begin(), text.end());
    // The mark is three bytes in UTF-8, and in-memory input is parsed as it stands, whether given
    // as bytes or text.
    EXPECT_THROW(Json::LoadFrom<Dbase>(std::span<const uint8_t>(bytes)), Runtime::Exception);
    EXPECT_THROW(Json::LoadFrom<Dbase>(text), Runtime::Exception);

    EXPECT_EQ(Json::LoadFromFile<Dbase>(dir.Write("utf8.json", text))->Get<std::string>("version"), "1.0");
    EXPECT_EQ(Json::LoadFromFile<Dbase>(dir.Write("plain.json", text.substr(3)))->Get<std::string>("version"),
              "1.0");
    // {"k":"中"} in UTF-16 little-endian and big-endian, with their marks.
    std::string le = "\xFF\xFE", be = "\xFE\xFF";
    // Each UTF-16 unit is split by hand so the result does not depend on the machine's byte order.
    // The character 中 is U+4E2D and becomes 2D 4E in little-endian and 4E 2D in big-endian.
    for (char16_t unit : std::u16string(u"{\"k\":\"中\"}")) {
        le += static_cast<char>(unit & 0xFF);
        le += static_cast<char>(unit >> 8);
        be += static_cast<char>(unit >> 8);
        be += static_cast<char>(unit & 0xFF);
    }
    EXPECT_EQ(Json::LoadFromFile<Dbase>(dir.Write("le.json", le))->Get<std::string>("k"), "中");
    EXPECT_EQ(Json::LoadFromFile<Dbase>(dir.Write("be.json", be))->Get<std::string>("k"), "中");
    EXPECT_THROW(Json::LoadFromFile<Dbase>(dir / "missing.json"), Runtime::Exception);
}

TEST(Json, NestingIsLimited) {
    auto nested = [](int depth) { return std::string(depth, '[') + std::string(depth, ']'); };
    // The limit itself is still allowed. The length is 1 because the outermost array holds just
    // the next one.
    EXPECT_EQ(Json::LoadFrom<Runtime::Array>(nested(Orrin::JsonReader::MAX_DEPTH))->Length(), 1);
    EXPECT_THROW(Json::LoadFrom<Value>(nested(Orrin::JsonReader::MAX_DEPTH + 1)), Runtime::Exception);
    // Extreme depth must end in an exception and not in an exhausted call stack.
    EXPECT_THROW(Json::LoadFrom<Value>(nested(200000)), Runtime::Exception);

    // A map that holds itself cannot be written.
    auto loop = Dbase::CreateMap();
    loop->Set(Value("self"), Value(loop));
    EXPECT_THROW(Json::SaveTo(loop, false), Runtime::Exception);
    // The map refers to itself, so clearing it breaks the cycle.
    loop->Clear();
}

namespace {

// An empty result means that nothing was thrown, which is why a caller also checks for a non-empty
// message.
std::string MessageOf(std::string_view text) {
    try {
        Json::LoadFrom<Value>(text);
    } catch (const Runtime::Exception& e) {
        return e.Message();
    }
    return "";
}

} // namespace

// Nesting a little too deep is refused with one message whether the document is otherwise fine or far
// too deep to be read at all; a syntax error keeps the parser's own wording.
TEST(Json, RefusalsKeepTheirMessages) {
    auto nested = [](int depth) { return std::string(depth, '[') + std::string(depth, ']'); };
    const std::string tooDeep = "The JSON nesting is deeper than 512 levels.";
    EXPECT_EQ(MessageOf(nested(Orrin::JsonReader::MAX_DEPTH + 1)), tooDeep);
    EXPECT_EQ(MessageOf(nested(200000)), tooDeep);
    // The object and the "rows" array count too, giving 602 levels here.
    EXPECT_EQ(MessageOf("{\"rows\":[" + nested(600) + "]}"), tooDeep);
    EXPECT_NE(MessageOf("[1,2"), "");
    EXPECT_NE(MessageOf("[1,2").find("syntax error"), std::string::npos) << MessageOf("[1,2");
}

// Numbers past 64 bits or past the double range, inside documents that are otherwise plain.
TEST(Json, OutsizedNumbersInsideDocumentsReadAsDoubles) {
    auto row =
        Json::LoadFrom<Dbase>(R"({"big":123456789012345678901234,"neg":-123456789012345678901234,"k":"v"})");
    // The digits do not fit in 64 bits, so the value is rounded to the nearest double, as the
    // compiler does with the literal.
    EXPECT_EQ(row->Get("big"), Value(123456789012345678901234.0));
    EXPECT_EQ(row->Get("neg"), Value(-123456789012345678901234.0));
    EXPECT_EQ(row->Get("k"), Value("v"));
    EXPECT_EQ(row->Keys(), (std::vector<std::string>{"big", "neg", "k"}));
}

TEST(Json, PrettyAndMinifiedBytes) {
    auto record = std::make_shared<Dbase>();
    record->Set("version", "1.0");
    record->Set("routine", "fallback");
    // Pretty output indents by two spaces, puts no space after the colon and ends without a
    // newline.
    EXPECT_EQ(Json::SaveTo(record, false), "{\n  \"version\":\"1.0\",\n  \"routine\":\"fallback\"\n}");
    EXPECT_EQ(Json::SaveTo(record, true), "{\"version\":\"1.0\",\"routine\":\"fallback\"}");

    auto inner = Dbase::CreateMap();
    inner->Set(Value("n"), Value(int64_t{1} << 40));
    auto list = Runtime::List::Create(Runtime::Object::StaticType());
    // A whole double is written as 2.0, so that reading it back gives a double and not an integer.
    list->Add(Value(2.0));
    // A float is written with its own short digits; widened to a double first, it would show as
    // 0.10000000149 and so on.
    list->Add(Value(0.1f));
    auto doc = std::make_shared<Dbase>();
    // Empty maps and arrays stay on one line even in pretty output.
    doc->Set("empty", std::make_shared<Dbase>());
    doc->Set("none", Objects({}));
    doc->Set("items", Objects({Value(1), Value(inner), Value(), Value(false), Value(list)}));
    doc->Set("d", 1e21);
    EXPECT_EQ(Json::SaveTo(doc, false), "{\n"
                                        "  \"empty\":{},\n"
                                        "  \"none\":[],\n"
                                        "  \"items\":[\n"
                                        "    1,\n"
                                        "    {\n"
                                        "      \"n\":1099511627776\n"
                                        "    },\n"
                                        "    null,\n"
                                        "    false,\n"
                                        "    [\n"
                                        "      2.0,\n"
                                        "      0.1\n"
                                        "    ]\n"
                                        "  ],\n"
                                        "  \"d\":1e+21\n"
                                        "}");
    EXPECT_EQ(Json::SaveTo(doc, true),
              R"({"empty":{},"none":[],"items":[1,{"n":1099511627776},null,false,[2.0,0.1]],"d":1e+21})");
    EXPECT_EQ(Json::SaveTo(Value(), true), "null");
    // A bare Object has no JSON form, so writing it raises an exception.
    EXPECT_THROW(Json::SaveTo(Value(std::make_shared<Runtime::Object>()), true), Runtime::Exception);
}

TEST(Json, StringsEscapeOnlyWhatTheyMust) {
    // Quotes, backslashes and characters below 0x20 are escaped, using the short form where JSON
    // has one. Slashes, angle brackets, 0x7F and non-ASCII text pass through unchanged. The
    // strings with control bytes are given explicit lengths, since a zero byte would end a plain
    // literal.
    const std::pair<std::string, std::string> cases[] = {
        {"quote \" and \\", R"("quote \" and \\")"},       {"\b\f\n\r\t", R"("\b\f\n\r\t")"},
        {std::string("\x01\x1f", 2), R"("\u0001\u001f")"}, {std::string(1, '\0'), R"("\u0000")"},
        {"中文 / <tag> \x7f", "\"中文 / <tag> \x7f\""},
    };
    for (const auto& [text, json] : cases) {
        EXPECT_EQ(Json::SaveTo(Value(text), true), json);
        EXPECT_EQ(Json::LoadFrom<std::string>(json), text);
    }
}

TEST(Json, RoundTripKeepsKindsAndOrder) {
    const char* text =
        R"({"z":1,"a":-5000000000,"f":1.5,"i":2.0,"s":"\u00e9","nested":{"b":[1,[2,{}]],"a":null}})";
    auto db = Json::LoadFrom<Dbase>(text);
    std::string minified = Json::SaveTo(db, true);
    EXPECT_EQ(minified,
              R"({"z":1,"a":-5000000000,"f":1.5,"i":2.0,"s":"é","nested":{"b":[1,[2,{}]],"a":null}})");
    // Going through the pretty form and back must give the same minified text, so whitespace
    // carries no meaning.
    auto again = Json::LoadFrom<Dbase>(Json::SaveTo(db, false));
    EXPECT_EQ(Json::SaveTo(again, true), minified);
    EXPECT_TRUE(again->Get("i").Is<double>());
    // -5000000000 is below the 32-bit range, so it must come back as a 64-bit integer.
    EXPECT_TRUE(again->Get("a").Is<int64_t>());
    auto bytes = Json::SaveToBytes(db, true);
    EXPECT_EQ(std::string(bytes.begin(), bytes.end()), minified);
}

TEST(Json, FilesAreReplacedWhole) {
    TempDirectory dir;
    std::string path = dir / "app.json";
    auto db = std::make_shared<Dbase>();
    db->Set("release_version", "1.2");
    Json::SaveTo(db, path, false);
    EXPECT_EQ(dir.Read("app.json"), "{\n  \"release_version\":\"1.2\"\n}");
    db->Set("release_version", "1.3");
    // The new text is shorter than the old, 25 bytes against 29, so writing over the file without
    // truncating it would leave a visible tail.
    Json::SaveTo(db, path, true);
    EXPECT_EQ(dir.Read("app.json"), "{\"release_version\":\"1.3\"}");
    // A single entry in the folder shows that saving left no helper file beside the target.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.Path()), {}), 1);

    // A value that cannot be written leaves the old file and no temporary behind.
    db->Set("bad", std::make_shared<Runtime::Object>());
    EXPECT_THROW(Json::SaveTo(db, path, false), Runtime::Exception);
    EXPECT_EQ(dir.Read("app.json"), "{\"release_version\":\"1.3\"}");
    EXPECT_THROW(Json::SaveTo(db, dir / "missing/app.json", false), Runtime::Exception);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.Path()), {}), 1);
}
