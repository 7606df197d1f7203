/*
 * Checks how values turn into Lua text and that this text reads back as the same value. Tables put
 * each entry on its own line, with CRLF endings, two spaces of indent per level and a comma after
 * every entry, which the reader insists on. A value that would not survive the way back is refused
 * with an exception, and neither the writer's earlier text nor an existing file may change because
 * of it.
 */
#include "Foundation/External/LuaFile/LuaTextWriter.h"
#include "Engine/Math/Vector2Int.h"
#include "Foundation/External/LuaFile/LuaFile.h"
#include "LuaTestTypes.h"
#include "ToolsTestSupport.h"

#include "Runtime/Array.h"
#include "Runtime/Dictionary.h"
#include "Runtime/Exception.h"
#include "Runtime/List.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>

namespace Orrin {
namespace {

using LuaTest::Fruit;
using LuaTest::Item;

// Element type for containers that hold values of mixed kinds.
const Runtime::Type& ObjectType() {
    return Runtime::Object::StaticType();
}

// Uses a new writer for each call, since a writer returns the text of all its writes so far.
template <class T> std::string Text(const T& value) {
    return LuaTextWriter().Write(value);
}

TEST(LuaTextWriter, Scalars) {
    EXPECT_EQ(LuaFile::SaveTo(Runtime::Value()), "nil");
    EXPECT_EQ(LuaFile::SaveTo(Runtime::Value(true)), "true");
    EXPECT_EQ(Text(false), "false");
    EXPECT_EQ(Text(int8_t{-8}), "-8");
    EXPECT_EQ(Text(uint16_t{65535}), "65535");
    // What counts is the number, not the width of its type: an int64 within the int32 range can be
    // written.
    EXPECT_EQ(Text(int64_t{-2147483648LL}), "-2147483648");
    EXPECT_EQ(Text(std::string("中文")), "\"中文\"");
    EXPECT_EQ(Text(u'é'), "\"é\"");
    EXPECT_EQ(Text(Fruit::Plum), "Fruit.Plum");
}

TEST(LuaTextWriter, NumbersInGeneralForm) {
    struct Case {
        double value;
        bool single;
        const char* text;
    };
    // Plain notation holds up to 15 digits for a double and 7 for a float, so 1e15 and a float 1e7
    // switch to an exponent while 123456789012345 and 1234567 do not. On the small side 0.0001
    // stays plain and 1e-5 switches. Exponents carry a sign and at least two digits.
    const Case cases[] = {
        {1e-5, false, "1E-05"},
        {1e-5, true, "1E-05"},
        {0.0001, false, "0.0001"},
        {123.456, false, "123.456"},
        {0.1, true, "0.1"},
        {0.1, false, "0.1"},
        {-2.5, false, "-2.5"},
        {1e15, false, "1E+15"},
        {123456789012345.0, false, "123456789012345"},
        {1e7, true, "1E+07"},
        {1234567, true, "1234567"},
        {3, false, "3"},
        {0, false, "0"},
        {1.5e300, false, "1.5E+300"},
        {5e-324, false, "5E-324"},
        {-0.00012, false, "-0.00012"},
    };
    for (const auto& c : cases) {
        // The narrowing matters: a float 0.1 must give "0.1", not the longer digits of the double
        // nearest to that float.
        std::string text = c.single ? Text(static_cast<float>(c.value)) : Text(c.value);
        EXPECT_EQ(text, c.text) << c.value;
    }
}

TEST(LuaTextWriter, NegativeZeroKeepsItsSignThroughTheReader) {
    for (bool single : {false, true}) {
        std::string text = single ? Text(-0.0f) : Text(-0.0);
        EXPECT_EQ(text, "-0.0");
        double back = LuaTextReader(text).Read().As<double>();
        EXPECT_EQ(back, 0.0);
        // Negative zero equals zero when compared, so only the sign bit shows whether it survived.
        EXPECT_TRUE(std::signbit(back)) << text;
        EXPECT_TRUE(std::signbit(LuaTextReader(text).Read<float>()));
    }
    EXPECT_EQ(Text(0.0), "0");
    EXPECT_FALSE(std::signbit(LuaTextReader(Text(0.0)).Read().As<double>()));
}

TEST(LuaTextWriter, MapsAndListsOneEntryPerLine) {
    auto list = Runtime::List::Create(ObjectType());
    list->Add(Runtime::Value(int32_t{1}));
    list->Add(Runtime::Value(int32_t{2}));
    auto map = Runtime::Dictionary::Create(ObjectType(), ObjectType());
    map->Add(Runtime::Value("a"), Runtime::Value(int32_t{1}));
    map->Add(Runtime::Value("b"), Runtime::Value(list));
    // The nested list opens on the line of its key, and its closing brace returns to that key's
    // indent.
    EXPECT_EQ(LuaFile::SaveTo(Runtime::Value(map)),
              "{\r\n  [\"a\"] = 1,\r\n  [\"b\"] = {\r\n    1,\r\n    2,\r\n  },\r\n}");
}

TEST(LuaTextWriter, KeysAreWrittenByTheirKind) {
    LuaTextReader::RegisterEnum<Fruit>();
    auto map = Runtime::Dictionary::Create(ObjectType(), ObjectType());
    map->Add(Runtime::Value(int32_t{3}), Runtime::Value("n"));
    map->Add(Runtime::Value("s"), Runtime::Value(2.5));
    // From keeps the enumeration type, so the key is written by name and not as 2.
    map->Add(Runtime::Value::From(Fruit::Pear), Runtime::Value(false));
    EXPECT_EQ(Text(Runtime::Value(map)),
              "{\r\n  [3] = \"n\",\r\n  [\"s\"] = 2.5,\r\n  [Fruit.Pear] = false,\r\n}");
}

TEST(LuaTextWriter, EmptyContainersAndRecords) {
    EXPECT_EQ(Text(Runtime::Value(Runtime::Dictionary::Create(ObjectType(), ObjectType()))), "{\r\n}");
    EXPECT_EQ(Text(Runtime::Value(Runtime::Array::Create(ObjectType(), 0))), "{\r\n}");
    EXPECT_EQ(Text(LuaTest::Empty{}), "{\r\n}");
    // An empty container still takes two lines; the inner closing brace is indented to its own
    // level.
    EXPECT_EQ(Text(std::vector<std::vector<int32_t>>{{}}), "{\r\n  {\r\n  },\r\n}");
}

TEST(LuaTextWriter, RecordsWriteTheirFieldsInOrder) {
    Item item;
    item.id = 4;
    item.name = "x";
    item.weight = 0.5f;
    item.counts = {1};
    item.fruit = Fruit::Plum;
    EXPECT_EQ(Text(item), "{\r\n"
                          "  [\"name\"] = \"x\",\r\n"
                          "  [\"weight\"] = 0.5,\r\n"
                          "  [\"counts\"] = {\r\n    1,\r\n  },\r\n"
                          "  [\"prices\"] = {\r\n  },\r\n"
                          "  [\"fruit\"] = Fruit.Plum,\r\n"
                          "  [\"id\"] = 4,\r\n"
                          "}");
    EXPECT_EQ(LuaFile::LoadFrom<Item>(Text(item)), item);
}

TEST(LuaTextWriter, StringsAreEscapedSoTheyReadBack) {
    // The explicit length 17 keeps the zero byte, where a plain literal would end. The last part
    // is a backslash followed by the digits 065, which must come back as four characters and not
    // as the single one with code 65.
    std::string nasty = std::string("q\"b\\n\nr\rt\tz\x01\x7f\0end", 17) + "\xe4\xb8\xad\\065";
    std::string text = Text(nasty);
    // Control characters become three decimal digits, 0x7f giving \127, so text that follows
    // cannot run into the number. UTF-8 bytes pass unchanged.
    EXPECT_EQ(text, std::string("\"q\\\"b\\\\n\\nr\\rt\\tz\\001\\127\\000end\xe4\xb8\xad\\\\065\""));
    EXPECT_EQ(LuaFile::LoadFrom<std::string>(text), nasty);
}

TEST(LuaTextWriter, ConstructorForms) {
    EXPECT_EQ(Text(Engine::Vector3{1, 2.5f, -3}), "Vector3(1, 2.5, -3)");
    EXPECT_EQ(Text(Engine::Color32{1, 2, 3, 255}), "Color32(1, 2, 3, 255)");
    EXPECT_EQ(Text(Engine::Bounds({1, 2, 3}, {4, 6, 8})), "Bounds(1, 2, 3, 4, 6, 8)");
    // Ray and Plane write the unit vector they store, not the one passed in: (0, 0, 2) appears as
    // 0, 0, 1.
    EXPECT_EQ(Text(Engine::Ray({1, 2, 3}, {0, 0, 2})), "Ray(1, 2, 3, 0, 0, 1)");
    EXPECT_EQ(Text(Engine::Plane({0, 3, 0}, 2)), "Plane(0, 1, 0, 2)");
    Engine::Matrix4x4 m;
    // Each cell holds its position in row order, so a swap of rows and columns would show in the
    // text.
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c)
            m(r, c) = static_cast<float>(r * 4 + c);
    EXPECT_EQ(Text(m), "Matrix4(0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15)");
    auto back = LuaFile::LoadFrom<Engine::Matrix4x4>(Text(m));
    EXPECT_EQ(back, m);
    auto ray = LuaFile::LoadFrom<Engine::Ray2D>(Text(Engine::Ray2D({1, 2}, {0, 5})));
    EXPECT_EQ(ray.get_origin(), (Engine::Vector2{1, 2}));
    EXPECT_EQ(ray.get_direction(), (Engine::Vector2{0, 1}));
    auto bounds = LuaFile::LoadFrom<Engine::Bounds>(Text(Engine::Bounds({1, 2, 3}, {4, 6, 8})));
    EXPECT_EQ(bounds.center, (Engine::Vector3{1, 2, 3}));
    EXPECT_EQ(bounds.get_size(), (Engine::Vector3{4, 6, 8}));
}

TEST(LuaTextWriter, SecondWriteReturnsBothTexts) {
    LuaTextWriter writer;
    writer.Write(int32_t{1});
    // The second text follows the first with no separator.
    EXPECT_EQ(writer.Write(Runtime::Value("a")), "1\"a\"");
}

TEST(LuaTextWriter, ValuesTheReaderCannotGiveBackAreRefusedAndNothingIsWritten) {
    struct Opaque {
        int x = 0;
        bool operator==(const Opaque&) const = default;
    };
    auto tooDeep = Runtime::Value();
    // Runs MAX_DEPTH + 1 times, one list more than the reader accepts.
    for (int i = 0; i <= LuaTextReader::MAX_DEPTH; ++i) {
        auto list = Runtime::List::Create(ObjectType());
        list->Add(tooDeep);
        tooDeep = Runtime::Value(list);
    }
    // The integer 5 and the double 5.0 are separate keys here, but both would be written as [5]
    // and read back as a duplicate.
    auto collide = Runtime::Dictionary::Create(ObjectType(), ObjectType());
    collide->Add(Runtime::Value(int32_t{5}), Runtime::Value(1.0));
    collide->Add(Runtime::Value(5.0), Runtime::Value(2.0));
    // The first element can be written and the second cannot, so the failure comes in the middle
    // of a table and the part already produced must be taken back.
    auto bigInList = Runtime::List::Create(ObjectType());
    bigInList->Add(Runtime::Value("kept?"));
    bigInList->Add(Runtime::Value(int64_t{1} << 40));

    // Among these are numbers beyond the int32 range, values that are not finite, half of a
    // surrogate pair and a Fruit without a member name.
    const Runtime::Value refused[] = {
        Runtime::Value(int64_t{2147483648LL}),
        Runtime::Value(uint32_t{4294967295u}),
        Runtime::Value(std::numeric_limits<double>::quiet_NaN()),
        Runtime::Value(std::numeric_limits<float>::infinity()),
        Runtime::Value(char16_t{0xD800}),
        Runtime::Value::From(static_cast<Fruit>(5)),
        Runtime::Value::From(Engine::Vector2Int{1, 2}),
        Runtime::Value::FromType(ObjectType()),
        tooDeep,
        Runtime::Value(collide),
        Runtime::Value(bigInList),
    };
    for (const auto& value : refused) {
        LuaTextWriter writer;
        writer.Write(Runtime::Value("before"));
        EXPECT_THROW(writer.Write(value), Runtime::Exception) << value.ToString();
        // The writer must remain usable: the next text follows directly on "before", with nothing
        // left over from the refused value.
        EXPECT_EQ(writer.Write(Runtime::Value()), "\"before\"nil") << value.ToString();
    }
}

TEST(LuaTextWriter, TheDeepestNestingItWritesReadsBack) {
    auto nest = [](Runtime::Value inner, int levels) {
        for (int i = 0; i < levels; ++i) {
            auto list = Runtime::List::Create(ObjectType());
            list->Add(inner);
            inner = Runtime::Value(list);
        }
        return inner;
    };
    // A constructor counts as a level of its own, so a vector fits into one list fewer than nil
    // does.
    auto vector = Runtime::Value::From(Engine::Vector3{1, 2, 3});
    for (const auto& deepest :
         {nest(vector, LuaTextReader::MAX_DEPTH - 1), nest(Runtime::Value(), LuaTextReader::MAX_DEPTH)})
        EXPECT_NO_THROW(LuaFile::LoadFrom(LuaFile::SaveTo(deepest)));
    EXPECT_THROW(LuaFile::SaveTo(nest(vector, LuaTextReader::MAX_DEPTH)), Runtime::Exception);
}

TEST(LuaFile, FilesRoundTripAndByteOrderMarksAreHonoured) {
    TempDirectory dir;
    std::string path = dir / "value.lua";
    std::vector<int32_t> values{1, -2, 3};
    LuaFile::SaveToFile(path, values);
    EXPECT_EQ(ToolsTest::ReadFile(path), "{\r\n  1,\r\n  -2,\r\n  3,\r\n}");
    EXPECT_EQ(LuaFile::LoadFromFile<std::vector<int32_t>>(path), values);

    ToolsTest::WriteFile(path, "\xEF\xBB\xBF\"bom\"");
    EXPECT_EQ(LuaFile::LoadFromFile<std::string>(path), "bom");
    // UTF-16, little endian, with its mark. The length 8 is given because the text contains zero
    // bytes.
    ToolsTest::WriteFile(path, std::string("\xFF\xFE\"\0x\0\"\0", 8));
    EXPECT_EQ(LuaFile::LoadFromFile<std::string>(path), "x");

    ToolsTest::WriteFile(path, "old");
    // The value is refused, and the old content must survive, so the file may not be emptied
    // before the whole text exists.
    EXPECT_THROW(LuaFile::SaveToFile(path, Runtime::Value(int64_t{1} << 40)), Runtime::Exception);
    EXPECT_EQ(ToolsTest::ReadFile(path), "old");
    EXPECT_THROW(LuaFile::LoadFromFile(dir / "missing.lua"), Runtime::Exception);
}

} // namespace
} // namespace Orrin
