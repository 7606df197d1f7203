/*
 * Pins down how a boxed Value behaves: it unboxes only as the type it was made from, equality
 * looks at both type and content, and Compare either gives a default order or throws. Colour is
 * registered without member names and Axis with them, so the printing test can see both the number
 * and the name. ExpectRoundTrip holds the checks common to the plain kinds, the enum and the
 * struct, and is called once for each.
 */
#include "Runtime/Value.h"
#include "Runtime/Format.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>

using Runtime::Value;

namespace {
enum class Colour { Red = 1, Green = 2 };
struct Pair {
    int a = 0;
    int b = 0;
    // Equality of boxed pairs goes by content, so the type supplies ==. It has no ordering
    // operator, and the order test expects Compare to throw for pairs.
    bool operator==(const Pair&) const = default;
};
} // namespace

ORRIN_DECLARE_TYPE(Colour);
// Gives the kind but no member list, which is why Red prints as 1 further down.
ORRIN_DEFINE_TYPE(Colour, "Colour", Runtime::TypeKind::Enumeration)
ORRIN_DECLARE_TYPE(Pair);
ORRIN_DEFINE_TYPE(Pair, "Pair", Runtime::TypeKind::Struct)

TEST(Value, BoxesAndUnboxesEveryKind) {
    EXPECT_TRUE(Value().IsNull());
    EXPECT_EQ(Value(int32_t{5}).As<int32_t>(), 5);
    // Bit 40 lies outside 32 bits, so a box that narrowed the number would be caught.
    EXPECT_EQ(Value(int64_t{1} << 40).As<int64_t>(), int64_t{1} << 40);
    EXPECT_EQ(Value(2.5).As<double>(), 2.5);
    EXPECT_EQ(Value(true).As<bool>(), true);
    EXPECT_EQ(Value("text").As<std::string>(), "text");
    EXPECT_EQ(Value::From(Colour::Green).As<Colour>(), Colour::Green);
    EXPECT_EQ(Value::From(Pair{1, 2}).As<Pair>(), (Pair{1, 2}));
    EXPECT_EQ(Value::From(Pair{1, 2}).GetType()->Name(), "Pair");
    // A boxed descriptor is itself a value of type Type; it does not report the Int32 it
    // describes.
    EXPECT_EQ(Value::FromType(Runtime::TypeOf<int32_t>()).GetType(), &Runtime::TypeOf<Runtime::Type>());

    auto object = std::make_shared<Runtime::Object>();
    Value boxed(object);
    // Compares pointers: unboxing gives back the same object, not a copy.
    EXPECT_EQ(boxed.As<Runtime::ObjectPtr>(), object);
    // Null unboxes as a null object pointer, whereas asking it for an int32_t throws.
    EXPECT_EQ(Value().As<Runtime::ObjectPtr>(), nullptr);
}

TEST(Value, CastsAreExact) {
    // Not even a widening that loses nothing is done: an Int32 box refuses int64_t.
    EXPECT_THROW(Value(int32_t{5}).As<int64_t>(), Runtime::Exception);
    EXPECT_THROW(Value(int32_t{5}).As<std::string>(), Runtime::Exception);
    EXPECT_THROW(Value().As<int32_t>(), Runtime::Exception);
    EXPECT_THROW(Value::From(Pair{}).As<Colour>(), Runtime::Exception);
    // Is answers without throwing, by the same exact match.
    EXPECT_FALSE(Value(int32_t{5}).Is<double>());
    EXPECT_TRUE(Value(int32_t{5}).Is<int32_t>());
}

TEST(Value, EqualityFollowsKindAndContent) {
    EXPECT_EQ(Value(int32_t{1}), Value(int32_t{1}));
    // Equal numbers in boxes of different types are not equal.
    EXPECT_FALSE(Value(int32_t{1}) == Value(int64_t{1}));
    EXPECT_EQ(Value::From(Pair{1, 2}), Value::From(Pair{1, 2}));
    EXPECT_FALSE(Value::From(Pair{1, 2}) == Value::From(Pair{2, 1}));
    EXPECT_EQ(Value(), Value(nullptr));
    EXPECT_EQ(Value(true).ToString(), "True");
}

namespace {
enum class Axis { Horizontal = 0, Vertical = 1 };
} // namespace
ORRIN_DECLARE_TYPE(Axis);
ORRIN_DEFINE_ENUM_TYPE(Axis, "Axis", Horizontal, Vertical)

namespace {

// Boxes `value`, checks the run-time type, the round trip and that no other plain kind unboxes it.
template <class T> void ExpectRoundTrip(T value, const char* typeName) {
    SCOPED_TRACE(typeName);
    Value boxed = Value::From(value);
    // An ASSERT leaves only this helper, so the caller still goes on to its next kind. It guards
    // the dereference below.
    ASSERT_NE(boxed.GetType(), nullptr);
    EXPECT_EQ(boxed.GetType()->Name(), typeName);
    EXPECT_EQ(boxed.As<T>(), value);
    EXPECT_TRUE(boxed.Is<T>());
    EXPECT_TRUE(boxed.IsInstanceOf(Runtime::TypeOf<T>()));
    // The refused type must differ from T, so int32_t is tried against the others and int64_t
    // against int32_t itself.
    if constexpr (!std::is_same_v<T, int32_t>)
        EXPECT_THROW(boxed.As<int32_t>(), Runtime::Exception);
    else
        EXPECT_THROW(boxed.As<int64_t>(), Runtime::Exception);
}

} // namespace

TEST(Value, EveryPlainKindRoundTripsUnderItsOwnType) {
    ExpectRoundTrip(true, "Boolean");
    // This character needs more than one byte, so narrowing it to a char would show.
    ExpectRoundTrip(char16_t{u'中'}, "Char");
    ExpectRoundTrip(int8_t{-8}, "SByte");
    ExpectRoundTrip(int16_t{-16}, "Int16");
    ExpectRoundTrip(int32_t{-32}, "Int32");
    ExpectRoundTrip(int64_t{-64}, "Int64");
    ExpectRoundTrip(uint8_t{8}, "Byte");
    ExpectRoundTrip(uint16_t{16}, "UInt16");
    ExpectRoundTrip(uint32_t{32}, "UInt32");
    ExpectRoundTrip(uint64_t{UINT64_MAX}, "UInt64");
    ExpectRoundTrip(1.5f, "Single");
    ExpectRoundTrip(2.5, "Double");
    ExpectRoundTrip(std::string("文字"), "String");
    ExpectRoundTrip(Axis::Vertical, "Axis");
    ExpectRoundTrip(Pair{3, 4}, "Pair");
}

TEST(Value, EnumerationsPrintTheirMemberNames) {
    EXPECT_EQ(Value::From(Axis::Vertical).ToString(), "Vertical");
    // No Axis member has the value 7, so the number is printed in place of a name.
    EXPECT_EQ(Value::From(static_cast<Axis>(7)).ToString(), "7");
    EXPECT_EQ(Runtime::Format("{0}/{1}", Axis::Horizontal, Colour::Red), "Horizontal/1");
    // A descriptor can be passed by reference or by address; both print its name.
    EXPECT_EQ(Runtime::Format("T={0}", Runtime::TypeOf<Axis>()), "T=Axis");
    EXPECT_EQ(Runtime::Format("T={0}", &Runtime::TypeOf<int32_t>()), "T=Int32");
}

TEST(Value, DefaultOrder) {
    struct Case {
        Value a;
        Value b;
        // Compared exactly, so Compare has to return -1, 0 or 1 and not just a number of the right
        // sign.
        int expected;
    };
    // Null equals null and comes before other values, and NaN comes before 0.0. Capital "B" sorts
    // before small "a", so the order is not alphabetical regardless of case.
    const Case cases[] = {
        {Value(), Value(), 0},
        {Value(), Value(1), -1},
        {Value(1), Value(), 1},
        {Value(1), Value(2), -1},
        {Value(2.5), Value(2.5), 0},
        {Value(std::nan("")), Value(0.0), -1},
        {Value("b"), Value("a"), 1},
        {Value("B"), Value("a"), -1},
        {Value::From(Axis::Vertical), Value::From(Axis::Horizontal), 1},
    };
    for (size_t i = 0; i < std::size(cases); ++i)
        EXPECT_EQ(Value::Compare(cases[i].a, cases[i].b), cases[i].expected) << "case " << i;
    // Pairs without an order. Equal content does not help: 1 as Int32 and as Int64, two default
    // pairs, and Vertical and Red, which both have the value 1, must throw all the same.
    const std::pair<Value, Value> unordered[] = {
        {Value(1), Value(int64_t{1})},
        {Value(1), Value("1")},
        {Value::From(Pair{}), Value::From(Pair{})},
        {Value(std::make_shared<Runtime::Object>()), Value(std::make_shared<Runtime::Object>())},
        {Value::From(Axis::Vertical), Value::From(Colour::Red)},
    };
    for (const auto& [a, b] : unordered)
        EXPECT_THROW(Value::Compare(a, b), Runtime::Exception);
}
