/*
 * Exercises the run-time type descriptors: their identity, names, kinds, base links, generic
 * arguments and enum members, and how boxed values use them for defaults and instance checks. The
 * local enums, struct and object classes are registered through the ORRIN macros, after which the
 * tests reach their descriptors with TypeOf. Descriptors are compared by address, so the interning
 * that the first test pins down is what makes the pointer comparisons in the later ones
 * meaningful. The tests share no fixture, and none relies on another having run.
 */
#include "Runtime/Type.h"
#include "Runtime/Array.h"
#include "Runtime/Dictionary.h"
#include "Runtime/DictionaryEnumerator.h"
#include "Runtime/List.h"
#include "Runtime/ListEnumerator.h"
#include "Runtime/Value.h"

#include <gtest/gtest.h>

using Runtime::Type;
using Runtime::TypeKind;
using Runtime::TypeOf;

namespace {
enum class LightType { Spot = 0, Directional = 1, Point = 2, Area = 3 };
struct Vector2 {
    float x = 0;
    float y = 0;
    // The default-value test compares unboxed vectors with EXPECT_EQ, which needs this operator.
    bool operator==(const Vector2&) const = default;
};
// Puts sixty names through the enum macro. Without initialisers the values run from 0 to 59, so
// the number in a name is its value. The macro call below repeats the names and has to be kept in
// step with this list.
enum class Wide {
    M0,
    M1,
    M2,
    M3,
    M4,
    M5,
    M6,
    M7,
    M8,
    M9,
    M10,
    M11,
    M12,
    M13,
    M14,
    M15,
    M16,
    M17,
    M18,
    M19,
    M20,
    M21,
    M22,
    M23,
    M24,
    M25,
    M26,
    M27,
    M28,
    M29,
    M30,
    M31,
    M32,
    M33,
    M34,
    M35,
    M36,
    M37,
    M38,
    M39,
    M40,
    M41,
    M42,
    M43,
    M44,
    M45,
    M46,
    M47,
    M48,
    M49,
    M50,
    M51,
    M52,
    M53,
    M54,
    M55,
    M56,
    M57,
    M58,
    M59
};
class Widget : public Runtime::Object {
    ORRIN_OBJECT_TYPE(Widget)
};
// Makes the chain two steps long, Button to Widget to Object, so the tests can tell a direct base
// from a distant one.
class Button : public Widget {
    ORRIN_OBJECT_TYPE(Button)
};
} // namespace

// The registrations stand outside the unnamed namespace, whose names can still be used here
// unqualified.
ORRIN_DECLARE_TYPE(LightType);
ORRIN_DEFINE_ENUM_TYPE(LightType, "LightType", Spot, Directional, Point, Area)
ORRIN_DECLARE_TYPE(Wide);
ORRIN_DEFINE_ENUM_TYPE(Wide, "Wide", M0, M1, M2, M3, M4, M5, M6, M7, M8, M9, M10, M11, M12, M13, M14, M15,
                       M16, M17, M18, M19, M20, M21, M22, M23, M24, M25, M26, M27, M28, M29, M30, M31, M32,
                       M33, M34, M35, M36, M37, M38, M39, M40, M41, M42, M43, M44, M45, M46, M47, M48, M49,
                       M50, M51, M52, M53, M54, M55, M56, M57, M58, M59)
ORRIN_DECLARE_TYPE(Vector2);
// The kind is stated by hand here; the descriptor table below expects Math back, together with a
// true IsValueType.
ORRIN_DEFINE_TYPE(Vector2, "Vector2", Runtime::TypeKind::Math)
ORRIN_DEFINE_OBJECT_TYPE(Widget, "Widget", Runtime::Object)
ORRIN_DEFINE_OBJECT_TYPE(Button, "Button", Widget)

TEST(Type, ConstructedContainerTypesAreInterned) {
    const Type& i32 = TypeOf<int32_t>();
    EXPECT_EQ(&Type::ArrayOf(i32), &Type::ArrayOf(i32));
    EXPECT_EQ(&Type::ListOf(i32), &Type::ListOf(i32));
    // Interning must keep different arguments apart as well as join equal ones.
    EXPECT_NE(&Type::ListOf(i32), &Type::ListOf(TypeOf<std::string>()));
    EXPECT_EQ(&Type::DictionaryOf(TypeOf<std::string>(), i32),
              &Type::DictionaryOf(TypeOf<std::string>(), i32));
    // The order of the arguments counts: String to Int32 and Int32 to String are two types.
    EXPECT_NE(&Type::DictionaryOf(TypeOf<std::string>(), i32),
              &Type::DictionaryOf(i32, TypeOf<std::string>()));
    EXPECT_EQ(&Type::ListEnumeratorOf(i32), &Type::ListEnumeratorOf(i32));
}

TEST(Type, DescriptorsCarryKindBaseDefinitionAndArguments) {
    const Type& object = Runtime::Object::StaticType();
    const Type& i32 = TypeOf<int32_t>();
    const Type& str = TypeOf<std::string>();
    struct Case {
        const Type* type;
        const char* name;
        TypeKind kind;
        // Null for the root Object, for the value types and for String, which has no base although
        // it is not a value type.
        const Type* base;
        const Type* definition;
        // Compared element by element as addresses, which works because the arguments are the same
        // descriptors that TypeOf returned above.
        std::vector<const Type*> arguments;
        bool valueType;
    };
    // Int32[] has neither a generic definition nor arguments, unlike List<Int32>; its link to
    // Int32 is the element type, checked after the loop. The open definitions such as List also
    // have null and an empty list there, so only constructed generics point back to a definition.
    const Case cases[] = {
        {&object, "Object", TypeKind::Object, nullptr, nullptr, {}, false},
        {&TypeOf<Button>(), "Button", TypeKind::Object, &TypeOf<Widget>(), nullptr, {}, false},
        {&Type::ArrayBase(), "Array", TypeKind::Array, &object, nullptr, {}, false},
        {&Type::ArrayOf(i32), "Int32[]", TypeKind::Array, &Type::ArrayBase(), nullptr, {}, false},
        {&Type::ListDefinition(), "List", TypeKind::List, &object, nullptr, {}, false},
        {&Type::ListOf(i32), "List<Int32>", TypeKind::List, &object, &Type::ListDefinition(), {&i32}, false},
        {&Type::DictionaryOf(str, i32),
         "Dictionary<String,Int32>",
         TypeKind::Dictionary,
         &object,
         &Type::DictionaryDefinition(),
         {&str, &i32},
         false},
        {&Type::ListEnumeratorOf(str),
         "ListEnumerator<String>",
         TypeKind::ListEnumerator,
         nullptr,
         &Type::ListEnumeratorDefinition(),
         {&str},
         true},
        {&Type::DictionaryEnumeratorOf(str, i32),
         "DictionaryEnumerator<String,Int32>",
         TypeKind::DictionaryEnumerator,
         nullptr,
         &Type::DictionaryEnumeratorDefinition(),
         {&str, &i32},
         true},
        {&TypeOf<LightType>(), "LightType", TypeKind::Enumeration, nullptr, nullptr, {}, true},
        {&TypeOf<Vector2>(), "Vector2", TypeKind::Math, nullptr, nullptr, {}, true},
        {&str, "String", TypeKind::Plain, nullptr, nullptr, {}, false},
        {&i32, "Int32", TypeKind::Plain, nullptr, nullptr, {}, true},
    };
    for (const auto& c : cases) {
        // Names the row in a failure message, since the expectations are the same lines for all
        // rows.
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.type->Name(), c.name);
        EXPECT_EQ(c.type->Kind(), c.kind);
        EXPECT_EQ(c.type->Base(), c.base);
        EXPECT_EQ(c.type->GenericDefinition(), c.definition);
        EXPECT_EQ(c.type->GenericArguments(), c.arguments);
        EXPECT_EQ(c.type->IsValueType(), c.valueType);
    }
    EXPECT_EQ(Type::ArrayOf(i32).ElementType(), &i32);
}

TEST(Type, BaseChainsAndAssignability) {
    const Type& object = Runtime::Object::StaticType();
    EXPECT_TRUE(TypeOf<Button>().IsAssignableTo(object));
    EXPECT_TRUE(TypeOf<Button>().IsSubclassOf(TypeOf<Widget>()));
    // The subclass test is strict: a type is not a subclass of itself.
    EXPECT_FALSE(TypeOf<Widget>().IsSubclassOf(TypeOf<Widget>()));
    EXPECT_FALSE(TypeOf<Widget>().IsAssignableTo(TypeOf<Button>()));
    // An array reaches Object through the common Array base, while a list has Object as its direct
    // base.
    EXPECT_TRUE(Type::ArrayOf(TypeOf<double>()).IsSubclassOf(Type::ArrayBase()));
    EXPECT_TRUE(Type::ListOf(TypeOf<double>()).IsAssignableTo(object));
}

TEST(Type, EveryOneDimensionalArraySharesTheArrayClass) {
    const Type& i32 = TypeOf<int32_t>();
    // Elements of quite different kinds, among them the Array base itself and arrays of arrays:
    // the element must have no influence on whether the outer type counts as a one-dimensional
    // array.
    const Type* elements[] = {&i32,
                              &TypeOf<Button>(),
                              &TypeOf<std::string>(),
                              &Type::ArrayBase(),
                              &Type::ArrayOf(i32),
                              &Type::ArrayOf(Type::ArrayOf(i32)),
                              &Type::ListOf(i32),
                              &Type::DictionaryOf(i32, i32)};
    for (const Type* element : elements)
        EXPECT_TRUE(Type::ArrayOf(*element).IsArray1D()) << element->Name();
    // The common base has no element type of its own and is not counted, although an array whose
    // elements are of that base is.
    EXPECT_FALSE(Type::ArrayBase().IsArray1D());
    EXPECT_FALSE(Type::ListOf(i32).IsArray1D());
    // Each level of nesting adds a pair of brackets to the element's name: Int32, Int32[],
    // Int32[][].
    EXPECT_EQ(Type::ArrayOf(Type::ArrayOf(i32)).Name(), "Int32[][]");
}

TEST(Type, EnumerationsListTheirMembersInOrder) {
    const Type& t = TypeOf<LightType>();
    // An ASSERT, because the lines below index up to 3 and must not run on a shorter list.
    ASSERT_EQ(t.EnumMembers().size(), 4u);
    EXPECT_EQ(t.EnumMembers()[0].name, "Spot");
    EXPECT_EQ(t.EnumMembers()[3].name, "Area");
    EXPECT_EQ(t.EnumMembers()[3].value, 3);
    // Lookup works by value or by name. The null check comes as an ASSERT because the next line
    // dereferences the result.
    ASSERT_NE(t.FindEnumMember(2), nullptr);
    EXPECT_EQ(t.FindEnumMember(2)->name, "Point");
    ASSERT_NE(t.FindEnumMember("Directional"), nullptr);
    EXPECT_EQ(t.FindEnumMember("Directional")->value, 1);
    // A miss gives null and does not throw. No member has the value 7, and names are matched with
    // their case, so "spot" does not find Spot.
    EXPECT_EQ(t.FindEnumMember(7), nullptr);
    EXPECT_EQ(t.FindEnumMember("spot"), nullptr);
    const Type& wide = TypeOf<Wide>();
    ASSERT_EQ(wide.EnumMembers().size(), 60u);
    // The last entry shows that neither names nor values slip along the long macro list.
    EXPECT_EQ(wide.EnumMembers()[59].name, "M59");
    EXPECT_EQ(wide.EnumMembers()[59].value, 59);
}

TEST(Type, DefaultValuesFollowTheKind) {
    using Runtime::Value;
    // The expected zeros are typed, since values of different types do not compare equal.
    EXPECT_EQ(Value::Default(TypeOf<int32_t>()), Value(int32_t{0}));
    EXPECT_EQ(Value::Default(TypeOf<bool>()), Value(false));
    EXPECT_EQ(Value::Default(TypeOf<double>()), Value(0.0));
    EXPECT_EQ(Value::Default(TypeOf<char16_t>()), Value(char16_t{0}));
    // String defaults to null like an object type, not to empty text.
    EXPECT_TRUE(Value::Default(TypeOf<std::string>()).IsNull());
    EXPECT_TRUE(Value::Default(TypeOf<Button>()).IsNull());
    EXPECT_TRUE(Value::Default(Type::ListOf(TypeOf<int32_t>())).IsNull());
    // An enum's default is its zero value boxed as the enum itself, here Spot, not a plain Int32
    // zero.
    EXPECT_EQ(Value::Default(TypeOf<LightType>()), Value::From(LightType::Spot));
    EXPECT_EQ(Value::Default(TypeOf<Vector2>()).As<Vector2>(), Vector2{});
}

TEST(Type, InstanceChecksAcceptDerivedTypesAndNullOnlyForReferences) {
    using Runtime::Value;
    auto button = std::make_shared<Button>();
    EXPECT_TRUE(Value(button).IsInstanceOf(TypeOf<Widget>()));
    EXPECT_FALSE(Value(std::make_shared<Widget>()).IsInstanceOf(TypeOf<Button>()));
    // Null passes for object types and for String, but not for Int32, which cannot hold it.
    EXPECT_TRUE(Value().IsInstanceOf(TypeOf<Widget>()));
    EXPECT_TRUE(Value().IsInstanceOf(TypeOf<std::string>()));
    EXPECT_FALSE(Value().IsInstanceOf(TypeOf<int32_t>()));
    // The boxed type decides, not the number: 1 would fit in an Int32, yet an Int64 box is
    // refused.
    EXPECT_FALSE(Value(int64_t{1}).IsInstanceOf(TypeOf<int32_t>()));
    // The root accepts every value, as a variable of the scripts' root class does.
    EXPECT_TRUE(Value(int32_t{1}).IsInstanceOf(Runtime::Object::StaticType()));
    // Neither Int32 nor Vector2 has a base in its descriptor, so a walk along the base chain alone
    // would refuse them both.
    EXPECT_TRUE(Value::From(Vector2{}).IsInstanceOf(Runtime::Object::StaticType()));
    // The checking form throws where IsInstanceOf would answer false.
    EXPECT_THROW(Value("x").CheckInstanceOf(TypeOf<int32_t>()), Runtime::Exception);
}
