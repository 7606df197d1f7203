/*
 * Checks how Lua text turns into values when the wanted type is fixed at compile time, given at
 * run time, or left open. Each case puts a reader over a short text, reads one value, and compares
 * it, or the exact exception message, with what is expected. Text such as Fruit.Pear can be read
 * only after RegisterEnum has run. That call is static, so it serves readers created afterwards,
 * and tests that need it make it themselves rather than rely on test order.
 */
#include "Foundation/External/LuaFile/LuaTextReader.h"
#include "LuaTestTypes.h"

#include "Runtime/Array.h"
#include "Runtime/Dictionary.h"
#include "Runtime/Exception.h"
#include "Runtime/List.h"

#include <gtest/gtest.h>
#include <map>

namespace Orrin {
namespace {

using LuaTest::Fruit;
using LuaTest::Item;

// Reads with no requested type and turns the outcome into a string, so a failed read can be
// compared like a value. Only Runtime::Exception is caught; any other exception escapes and fails
// the calling test.
std::string ErrorOf(const std::string& text) {
    try {
        LuaTextReader(text).Read();
    } catch (const Runtime::Exception& e) {
        return e.Message();
    }
    return "no error";
}

// Works like ErrorOf but requests T, which brings in the errors of converting to that type. T has
// to be spelled out by the caller because it cannot be deduced from the text.
template <class T> std::string TypedErrorOf(const std::string& text) {
    try {
        LuaTextReader(text).Read<T>();
    } catch (const Runtime::Exception& e) {
        return e.Message();
    }
    return "no error";
}

TEST(LuaTextReader, ScalarsWithNoTypeRequested) {
    EXPECT_TRUE(LuaTextReader("nil").Read().IsNull());
    EXPECT_EQ(LuaTextReader("true").Read().As<bool>(), true);
    EXPECT_EQ(LuaTextReader("false").Read().As<bool>(), false);
    // With no type requested a number arrives as a double, even a whole one.
    EXPECT_EQ(LuaTextReader("12").Read().As<double>(), 12.0);
    EXPECT_EQ(LuaTextReader("'s'").Read().As<std::string>(), "s");
    EXPECT_EQ(LuaTextReader("[[long]]").Read().As<std::string>(), "long");
}

TEST(LuaTextReader, EmptyTablesAreEmptyOfTheRequestedKind) {
    // An empty table has no first entry to judge by; untyped, it becomes a dictionary, not an
    // array.
    auto untyped = LuaTextReader("{}").Read().As<Runtime::DictionaryPtr>();
    ASSERT_TRUE(untyped);
    EXPECT_EQ(untyped->Count(), 0);
    EXPECT_TRUE(LuaTextReader("{}").Read<std::vector<int32_t>>().empty());
    EXPECT_TRUE((LuaTextReader("{}").Read<std::map<std::string, int32_t>>().empty()));
    // No key is present, so every field keeps its default.
    EXPECT_EQ(LuaTextReader("{}").Read<Item>(), Item{});
    EXPECT_EQ(LuaTextReader("{}").Read<LuaTest::Empty>(), LuaTest::Empty{});
}

TEST(LuaTextReader, TypedMapsSkipNilStringKeysButNotNilNumberKeys) {
    // The nil entry is dropped, but the empty string stays as a real key: null and empty are kept
    // apart.
    auto strings =
        LuaTextReader("{[\"a\"] = 1, [nil] = 2, [\"\"] = 3,}").Read<std::map<std::string, int32_t>>();
    EXPECT_EQ(strings, (std::map<std::string, int32_t>{{"a", 1}, {"", 3}}));
    // A number key has no null: nil is its zero.
    auto numbers = LuaTextReader("{[nil] = 'zero', [1] = 'one',}").Read<std::map<int32_t, std::string>>();
    EXPECT_EQ(numbers, (std::map<int32_t, std::string>{{0, "zero"}, {1, "one"}}));
}

TEST(LuaTextReader, UntypedTablesAreArraysOrMapsByTheirFirstEntry) {
    auto array = LuaTextReader("{1, 2.5,}").Read().As<Runtime::ArrayPtr>();
    ASSERT_TRUE(array);
    ASSERT_EQ(array->Length(), 2);
    EXPECT_EQ(array->Get(0).As<double>(), 1.0);
    EXPECT_EQ(array->Get(1).As<double>(), 2.5);

    // Key kinds may be mixed in an untyped dictionary. Of the three entries the one with the nil
    // key is dropped, which leaves a count of 2.
    auto map = LuaTextReader("{[\"a\"] = 1, [2] = {[\"in\"] = {true,},}, [nil] = 3,}")
                   .Read()
                   .As<Runtime::DictionaryPtr>();
    ASSERT_TRUE(map);
    ASSERT_EQ(map->Count(), 2);
    EXPECT_EQ(map->Get(Runtime::Value("a")).As<double>(), 1.0);
    // Untyped number keys are doubles, so the lookup must use 2.0; an int32 2 would be a different
    // key.
    auto inner = map->Get(Runtime::Value(2.0)).As<Runtime::DictionaryPtr>();
    ASSERT_TRUE(inner);
    auto nested = inner->Get(Runtime::Value("in")).As<Runtime::ArrayPtr>();
    ASSERT_TRUE(nested);
    EXPECT_EQ(nested->Get(0).As<bool>(), true);
}

TEST(LuaTextReader, TextAfterTheFirstValueIsNotRead) {
    // Reading ends at the closing brace, so the stray characters behind it raise no error.
    EXPECT_EQ(LuaTextReader("{} name ~").Read().As<Runtime::DictionaryPtr>()->Count(), 0);
    EXPECT_EQ(LuaTextReader("5 6").Read().As<double>(), 5.0);
}

TEST(LuaTextReader, ErrorsCarryTheirTexts) {
    struct Case {
        std::string text;
        std::string message;
    };
    // Every table entry needs a comma after it, the last one included, so {1, 2} fails at the
    // brace. Once the first entry has a bracketed key, later ones must too. A bare name is looked
    // up as an enumeration before the dot is checked, which is why {a = 1,} complains about the
    // type. Fruit.5 lacks a dot because .5 is scanned as a number. A whole number one above the
    // int32 maximum already fails as a literal. The duplicate key message carries no line number.
    const Case cases[] = {
        {"", "Unexpected token(TK_EOF) found in line 1"},
        {"\n}", "Unexpected token(TK_BRACE_CLOSE) found in line 2"},
        {"-", "Unexpected eof got in line 1"},
        {"{1, 2}", "Expected token TK_COMMA, got TK_BRACE_CLOSE in line 1"},
        {"{1; 2,}", "Expected token TK_COMMA, got TK_SEMICOLON in line 1"},
        {"{[1] = 2, 3,}", "Expected token TK_SQUARE_BRACKET_LEFT, got TK_NUMBER in line 1"},
        {"{[1 = 2,}", "Expected token TK_SQUARE_BRACKET_RIGHT, got TK_ASSIGN in line 1"},
        {"{[1] 2,}", "Expected token TK_ASSIGN, got TK_NUMBER in line 1"},
        {"{a = 1,}", "Unkown enum type. enumName=a in line 1"},
        {"Vector3(1, 2)", "Expected token TK_COMMA, got TK_BRACKET_RIGHT in line 1"},
        {"Vector3 1, 2, 3)", "Expected token TK_BRACKET_LEFT, got TK_NUMBER in line 1"},
        {"Vector3(1, 2, 3", "Expected token TK_BRACKET_RIGHT, got TK_EOF in line 1"},
        {"Fruit Apple", "Expected token TK_DOT, got TK_NAME in line 1"},
        {"Fruit.{", "Expected token TK_NAME, got TK_BRACE_OPEN in line 1"},
        {"Fruit.5", "Expected token TK_DOT, got TK_NUMBER in line 1"},
        {"create_object(\"Nope\")(1)", "Class(Nope)'s deserialize callback not found in line 1"},
        {"{[1] = 1, [1] = 2,}", "An item with the same key has already been added."},
        {"2147483648", "Invalid number format in line 1, buf=\"2147483648\""},
    };
    // Without this the Fruit rows would stop at the unknown enumeration message and never reach
    // the token checks they are about.
    LuaTextReader::RegisterEnum<Fruit>();
    for (const auto& c : cases)
        EXPECT_EQ(ErrorOf(c.text), c.message) << c.text;
}

TEST(LuaTextReader, NumbersConvertToTheRequestedType) {
    // Halves round to the even neighbour: 2.5 gives 2, 3.5 gives 4 and -2.5 gives -2.
    EXPECT_EQ(LuaTextReader("2.5").Read<int32_t>(), 2);
    EXPECT_EQ(LuaTextReader("3.5").Read<int32_t>(), 4);
    EXPECT_EQ(LuaTextReader("-2.5").Read<int32_t>(), -2);
    // The range is checked after rounding. 2147483647.4 rounds down to the maximum and passes,
    // while 2147483647.5 further down rounds up to 2147483648 and fails. At the other end
    // -2147483648.5 rounds to the even minimum and passes.
    EXPECT_EQ(LuaTextReader("2147483647.4").Read<int32_t>(), 2147483647);
    EXPECT_EQ(LuaTextReader("-2147483648.5").Read<int32_t>(), INT32_MIN);
    EXPECT_EQ(LuaTextReader("255").Read<uint8_t>(), 255);
    EXPECT_EQ(LuaTextReader("0.1").Read<float>(), 0.1f);
    EXPECT_EQ(LuaTextReader("2").Read<bool>(), true);
    EXPECT_EQ(LuaTextReader("0").Read<bool>(), false);
    EXPECT_EQ(LuaTextReader("true").Read<int32_t>(), 1);
    // A type that has no null takes nil as its empty value: zero for a number, an empty string for
    // std::string.
    EXPECT_EQ(LuaTextReader("nil").Read<int32_t>(), 0);
    EXPECT_EQ(LuaTextReader("nil").Read<std::string>(), "");
    EXPECT_EQ(TypedErrorOf<int32_t>("2147483647.5"), "Value was either too large or too small for an Int32.");
    EXPECT_EQ(TypedErrorOf<uint8_t>("256"), "Value was either too large or too small for an Byte.");
    EXPECT_EQ(TypedErrorOf<uint32_t>("-1"), "Value was either too large or too small for an UInt32.");
    // Text is not parsed into a number, nor is a number turned into text; both are cast errors.
    EXPECT_EQ(TypedErrorOf<int32_t>("'5'"), "Specified cast is not valid.");
    EXPECT_EQ(TypedErrorOf<std::string>("5"), "Specified cast is not valid.");
}

TEST(LuaTextReader, RecordsReadTheirOwnAndInheritedFields) {
    LuaTextReader::RegisterEnum<Fruit>();
    // The keys come in another order than in the record's Fields, id first instead of last,
    // because fields are found by name.
    auto item = LuaTextReader(R"({
        ["id"] = 7,
        ["name"] = "pear",
        ["weight"] = 1.25,
        ["counts"] = {1, 2, 3,},
        ["prices"] = {["a"] = 0.5, ["b"] = 2,},
        ["fruit"] = Fruit.Pear,
    })")
                    .Read<Item>();
    Item expected;
    expected.id = 7;
    expected.name = "pear";
    expected.weight = 1.25f;
    expected.counts = {1, 2, 3};
    expected.prices = {{"a", 0.5}, {"b", 2}};
    expected.fruit = Fruit::Pear;
    EXPECT_EQ(item, expected);
    EXPECT_EQ(TypedErrorOf<Item>("{\n[\"nope\"] = 1,}"),
              "Field(nope) not found with class(Orrin.LuaTest.Item) in line 2");
    // Field names are case sensitive: the record has "name", not "Name".
    EXPECT_EQ(TypedErrorOf<Item>("{[\"Name\"] = 1,}"),
              "Field(Name) not found with class(Orrin.LuaTest.Item) in line 1");
}

TEST(LuaTextReader, ConstructorForms) {
    auto v = LuaTextReader("Vector3(1, -2.5, 3)").Read<Engine::Vector3>();
    EXPECT_EQ(v, (Engine::Vector3{1, -2.5f, 3}));
    // The normal is brought to unit length, (0, 0, 2) to (0, 0, 1), while the distance is kept as
    // given and not scaled along with it.
    auto plane = LuaTextReader("Plane(0, 0, 2, 1)").Read<Engine::Plane>();
    EXPECT_EQ(plane.normal, (Engine::Vector3{0, 0, 1}));
    EXPECT_EQ(plane.distance, 1.0f);
    // A zero direction cannot be normalized; it has to stay zero instead of turning into NaN.
    auto ray = LuaTextReader("Ray(1, 2, 3, 0, 0, 0)").Read<Engine::Ray>();
    EXPECT_EQ(ray.get_origin(), (Engine::Vector3{1, 2, 3}));
    EXPECT_EQ(ray.get_direction(), (Engine::Vector3{0, 0, 0}));
    // The direction (3, 4) has length 5, so it is stored as (0.6, 0.8).
    auto ray2 = LuaTextReader("Ray2D(1, 2, 3, 4)").Read<Engine::Ray2D>();
    EXPECT_EQ(ray2.get_direction(), (Engine::Vector2{0.6f, 0.8f}));
    // The last three numbers are the full size, and extents hold half of it: 4, 6, 8 become 2, 3,
    // 4.
    auto bounds = LuaTextReader("Bounds(1, 2, 3, 4, 6, 8)").Read<Engine::Bounds>();
    EXPECT_EQ(bounds.center, (Engine::Vector3{1, 2, 3}));
    EXPECT_EQ(bounds.extents, (Engine::Vector3{2, 3, 4}));
    // Channels are rounded to whole bytes, here 127.5 to 128, and a channel beyond 255 is an error
    // rather than being clamped.
    auto color = LuaTextReader("Color32(255, 0, 127.5, 1)").Read<Engine::Color32>();
    EXPECT_EQ(color, (Engine::Color32{255, 0, 128, 1}));
    auto m = LuaTextReader("Matrix4(0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15)")
                 .Read<Engine::Matrix4x4>();
    // The sixteen numbers fill the matrix row by row, so the fifth one, 4, lands at row 1, column
    // 0. Checking both (0, 1) and (1, 0) catches a transposed matrix.
    EXPECT_EQ(m(0, 1), 1.0f);
    EXPECT_EQ(m(1, 0), 4.0f);
    EXPECT_EQ(m(3, 3), 15.0f);
    // Inside an untyped table a constructor still yields its own type, not a table of numbers.
    auto untyped = LuaTextReader("{Quaternion(0, 0, 0, 1),}").Read().As<Runtime::ArrayPtr>();
    EXPECT_EQ(untyped->Get(0).As<Engine::Quaternion>(), (Engine::Quaternion{0, 0, 0, 1}));
    EXPECT_EQ(LuaTextReader("create_object(\"Vector2\")(5, 6)").Read<Engine::Vector2>(),
              (Engine::Vector2{5, 6}));
    // The class name may be followed by a comma before the bracket closes; the form above does
    // without it.
    EXPECT_EQ(LuaTextReader("create_object(\"Rect\",)(1, 2, 3, 4)").Read<Engine::Rect>(),
              (Engine::Rect{1, 2, 3, 4}));
    // A longer vector is not cut down to fit the requested type.
    EXPECT_EQ(TypedErrorOf<Engine::Vector2>("Vector3(1, 2, 3)"), "Specified cast is not valid.");
    EXPECT_EQ(TypedErrorOf<Engine::Color32>("Color32(256, 0, 0, 0)"),
              "Value was either too large or too small for an Byte.");
}

TEST(LuaTextReader, RegisteredEnumerationsReadByMemberName) {
    LuaTextReader::RegisterEnum<Fruit>();
    EXPECT_EQ(LuaTextReader("Fruit.Plum").Read<Fruit>(), Fruit::Plum);
    auto untyped = LuaTextReader("Fruit.Pear").Read();
    // Even with no type requested the value is a Fruit, not a bare number.
    EXPECT_EQ(untyped.As<Fruit>(), Fruit::Pear);
    EXPECT_EQ(ErrorOf("Fruit.Kiwi"), "Requested value 'Kiwi' was not found.");
    // Member names are case sensitive.
    EXPECT_EQ(ErrorOf("Fruit.pear"), "Requested value 'pear' was not found.");
}

TEST(LuaTextReader, DeepNestingIsRefusedNotOverflowingTheStack) {
    // None of the braces is closed, so the error has to come from the depth limit on the way down,
    // before the end of the text is reached.
    std::string deep(100000, '{');
    EXPECT_EQ(ErrorOf(deep), "Tables nested deeper than 200 levels in line 1");
    EXPECT_EQ(TypedErrorOf<std::vector<Runtime::Value>>(deep),
              "Tables nested deeper than 200 levels in line 1");
    // Constructors nested as arguments recurse just as tables do. They count towards the same
    // limit and give the same message.
    std::string constructors;
    for (int i = 0; i < 100000; ++i)
        constructors += "Vector2(";
    EXPECT_EQ(ErrorOf(constructors), "Tables nested deeper than 200 levels in line 1");
    EXPECT_EQ(TypedErrorOf<Engine::Vector2>(constructors), "Tables nested deeper than 200 levels in line 1");
    // Exactly MAX_DEPTH levels must still be readable. Each inner table is an entry of the one
    // around it and needs a comma after its closing brace; only the outermost has none. Three
    // levels would give {{{},},}.
    std::string fits;
    for (int i = 0; i < LuaTextReader::MAX_DEPTH; ++i)
        fits += "{";
    for (int i = 0; i < LuaTextReader::MAX_DEPTH; ++i)
        fits += i + 1 == LuaTextReader::MAX_DEPTH ? "}" : "},";
    EXPECT_NO_THROW(LuaTextReader(fits).Read());
}

} // namespace
} // namespace Orrin

namespace Orrin {
namespace {

using Runtime::Type;
using Runtime::TypeOf;

TEST(LuaTextReader, RunTimeTypesDirectTheReading) {
    // The run-time types follow the rules of the typed reads: the nil string key is dropped, and
    // the values round to even, 2.5 to 2 and 3.5 to 4.
    auto map = LuaTextReader("{[\"a\"] = 2.5, [\"b\"] = 3.5, [nil] = 1,}")
                   .Read(Type::DictionaryOf(TypeOf<std::string>(), TypeOf<int32_t>()))
                   .As<Runtime::DictionaryPtr>();
    ASSERT_EQ(map->Count(), 2);
    EXPECT_EQ(map->Get(Runtime::Value("a")).As<int32_t>(), 2);
    EXPECT_EQ(map->Get(Runtime::Value("b")).As<int32_t>(), 4);

    auto lists = LuaTextReader("{[\"x\"] = {1, 0.5,}, [\"y\"] = {},}")
                     .Read(Type::DictionaryOf(TypeOf<std::string>(), Type::ListOf(TypeOf<float>())))
                     .As<Runtime::DictionaryPtr>();
    auto x = lists->Get(Runtime::Value("x")).As<Runtime::ListPtr>();
    ASSERT_EQ(x->Count(), 2);
    EXPECT_EQ(x->Get(1).As<float>(), 0.5f);
    // The requested type decides what an empty table is: here a list, where an untyped read would
    // give a dictionary.
    EXPECT_EQ(lists->Get(Runtime::Value("y")).As<Runtime::ListPtr>()->Count(), 0);

    // A nil element keeps its place, unlike a nil key, so the length is 3. The element stays null
    // instead of becoming an empty string.
    auto strings =
        LuaTextReader("{'a', nil, 'c',}").Read(Type::ArrayOf(TypeOf<std::string>())).As<Runtime::ArrayPtr>();
    ASSERT_EQ(strings->Length(), 3);
    EXPECT_TRUE(strings->Get(1).IsNull());

    auto vectors = LuaTextReader("{Vector2(1, 2),}")
                       .Read(Type::ListOf(TypeOf<Engine::Vector2>()))
                       .As<Runtime::ListPtr>();
    EXPECT_EQ(vectors->Get(0).As<Engine::Vector2>(), (Engine::Vector2{1, 2}));

    LuaTextReader::RegisterEnum<LuaTest::Fruit>();
    EXPECT_EQ(LuaTextReader("Fruit.Pear").Read(TypeOf<LuaTest::Fruit>()).As<LuaTest::Fruit>(),
              LuaTest::Fruit::Pear);
    EXPECT_EQ(LuaTextReader("nil").Read(TypeOf<int32_t>()).As<int32_t>(), 0);
    EXPECT_TRUE(LuaTextReader("{}").Read(TypeOf<Engine::Vector3>()).Is<Engine::Vector3>());
}

TEST(LuaTextReader, RunTimeTypeMismatchesFail) {
    // All returns of the lambda must have one type, hence the explicit std::string at the end.
    auto error = [](const std::string& text, const Type& type) {
        try {
            LuaTextReader(text).Read(type);
        } catch (const Runtime::Exception& e) {
            return e.Message();
        }
        return std::string("no error");
    };
    EXPECT_EQ(error("'5'", TypeOf<int32_t>()), "Specified cast is not valid.");
    EXPECT_EQ(error("Vector3(1, 2, 3)", TypeOf<Engine::Vector2>()), "Specified cast is not valid.");
    // Elements are range checked one by one against the element type, so a single 300 fails the
    // whole list.
    EXPECT_EQ(error("{300,}", Type::ListOf(TypeOf<uint8_t>())),
              "Value was either too large or too small for an Byte.");
    EXPECT_EQ(error("{[\"f\"] = 1,}", TypeOf<Engine::Vector3>()),
              "Field(f) not found with class(Vector3) in line 1");
    // Keys are converted before they are inserted: 1.2 rounds to 1 and collides with the first
    // key.
    EXPECT_EQ(error("{[1] = 1, [1.2] = 2,}", Type::DictionaryOf(TypeOf<int32_t>(), TypeOf<int32_t>())),
              "An item with the same key has already been added.");
}

} // namespace
} // namespace Orrin
