#include "Runtime/Value.h"

#include <gtest/gtest.h>

using Runtime::Value;

namespace {
enum class Colour { Red = 1, Green = 2 };
struct Pair {
    int a = 0;
    int b = 0;
    bool operator==(const Pair&) const = default;
};
} // namespace

ORRIN_DECLARE_TYPE(Colour);
ORRIN_DEFINE_TYPE(Colour, "Colour", Runtime::TypeKind::Enumeration)
ORRIN_DECLARE_TYPE(Pair);
ORRIN_DEFINE_TYPE(Pair, "Pair", Runtime::TypeKind::Struct)

TEST(Value, BoxesAndUnboxesEveryKind) {
    EXPECT_TRUE(Value().IsNull());
    EXPECT_EQ(Value(int32_t{5}).As<int32_t>(), 5);
    EXPECT_EQ(Value(int64_t{1} << 40).As<int64_t>(), int64_t{1} << 40);
    EXPECT_EQ(Value(2.5).As<double>(), 2.5);
    EXPECT_EQ(Value(true).As<bool>(), true);
    EXPECT_EQ(Value("text").As<std::string>(), "text");
    EXPECT_EQ(Value::From(Colour::Green).As<Colour>(), Colour::Green);
    EXPECT_EQ(Value::From(Pair{1, 2}).As<Pair>(), (Pair{1, 2}));
    EXPECT_EQ(Value::From(Pair{1, 2}).GetType()->Name(), "Pair");
    EXPECT_EQ(Value::FromType(Runtime::TypeOf<int32_t>()).GetType(), &Runtime::TypeOf<Runtime::Type>());

    auto object = std::make_shared<Runtime::Object>();
    Value boxed(object);
    EXPECT_EQ(boxed.As<Runtime::ObjectPtr>(), object);
    EXPECT_EQ(Value().As<Runtime::ObjectPtr>(), nullptr);
}

TEST(Value, CastsAreExact) {
    EXPECT_THROW(Value(int32_t{5}).As<int64_t>(), Runtime::Exception);
    EXPECT_THROW(Value(int32_t{5}).As<std::string>(), Runtime::Exception);
    EXPECT_THROW(Value().As<int32_t>(), Runtime::Exception);
    EXPECT_THROW(Value::From(Pair{}).As<Colour>(), Runtime::Exception);
    EXPECT_FALSE(Value(int32_t{5}).Is<double>());
    EXPECT_TRUE(Value(int32_t{5}).Is<int32_t>());
}

TEST(Value, EqualityFollowsKindAndContent) {
    EXPECT_EQ(Value(int32_t{1}), Value(int32_t{1}));
    EXPECT_FALSE(Value(int32_t{1}) == Value(int64_t{1}));
    EXPECT_EQ(Value::From(Pair{1, 2}), Value::From(Pair{1, 2}));
    EXPECT_FALSE(Value::From(Pair{1, 2}) == Value::From(Pair{2, 1}));
    EXPECT_EQ(Value(), Value(nullptr));
    EXPECT_EQ(Value(true).ToString(), "True");
}
