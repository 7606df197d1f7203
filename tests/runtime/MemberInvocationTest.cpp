/*
 * Calls methods of lists, dictionaries and their enumerators by name and checks the results and
 * the kinds of exception raised. A method is chosen by its name together with the run-time types
 * of the arguments, so an argument that fits no overload is reported like an unknown name.
 * Exceptions raised by the method itself keep their own kind. The receiver is passed by reference,
 * which matters for enumerators, as they are advanced in place.
 */
#include "Runtime/Array.h"
#include "Runtime/Dictionary.h"
#include "Runtime/Exception.h"
#include "Runtime/List.h"

#include <gtest/gtest.h>

#include <vector>

using Runtime::ExceptionKind;
using Runtime::Type;
using Runtime::TypeOf;
using Runtime::Value;

namespace {

// The arguments are taken by value, so anything a method writes back into them is lost to the
// caller.
Value Invoke(Value& self, std::string_view name, std::vector<Value> arguments = {}) {
    return Type::InvokeMember(name, self, arguments);
}

// A call that raises nothing gives the general kind Exception, so a check for a more specific kind
// fails then too.
ExceptionKind RaisedKind(Value& self, std::string_view name, std::vector<Value> arguments) {
    try {
        Type::InvokeMember(name, self, arguments);
    } catch (const Runtime::Exception& e) {
        return e.Kind();
    }
    return ExceptionKind::Exception;
}

} // namespace

TEST(MemberInvocation, ListOperationsByName) {
    auto list = Runtime::List::Create<int32_t>();
    Value self(list);
    Invoke(self, "Add", {3});
    Invoke(self, "Add", {5});
    // The list is now 1, 3, 5; set_Item below makes it 1, 4, 5.
    Invoke(self, "Insert", {0, 1});
    EXPECT_EQ(Invoke(self, "get_Count"), Value(3));
    EXPECT_EQ(Invoke(self, "get_Item", {1}), Value(3));
    Invoke(self, "set_Item", {1, 4});
    EXPECT_EQ(Invoke(self, "IndexOf", {4}), Value(1));
    // The second argument is where the search starts: 4 sits at index 1, before 2, and is not
    // found.
    EXPECT_EQ(Invoke(self, "IndexOf", {4, 2}), Value(-1));
    EXPECT_EQ(Invoke(self, "Contains", {5}), Value(true));
    // For a missing value the result is the complement of the index where it would go: 2 belongs
    // between 1 and 4, at index 1, so the result is ~1, or -2.
    EXPECT_EQ(Invoke(self, "BinarySearch", {2}), Value(~1));
    auto array = Runtime::Array::Create<int32_t>(4);
    // The three elements land at indexes 1 to 3, so the array's last slot holds 5.
    Invoke(self, "CopyTo", {Value(array), 1});
    EXPECT_EQ(array->Get<int32_t>(3), 5);
    Value copy = Invoke(self, "ToArray");
    EXPECT_EQ(copy.GetType(), &Type::ArrayOf(TypeOf<int32_t>()));
    EXPECT_EQ(Invoke(self, "Remove", {4}), Value(true));
    Invoke(self, "RemoveAt", {0});
    EXPECT_EQ(list->Count(), 1);
    Invoke(self, "set_Capacity", {10});
    EXPECT_EQ(Invoke(self, "get_Capacity"), Value(10));
}

TEST(MemberInvocation, NullOrMismatchedArgumentsFindNoMethod) {
    auto objects = Runtime::List::Create(Runtime::Object::StaticType());
    Value self(objects);
    struct Case {
        const char* name;
        std::vector<Value> arguments;
    };
    const Case cases[] = {
        {"Add", {Value()}},          // nil has no run-time type
        {"Remove", {Value()}},       //
        {"NoSuchMethod", {}},        //
        {"Insert", {int64_t{0}, 1}}, // the index is not an Int32
        {"Add", {1, 2}},             // no Add of two arguments
    };
    // The count after the loop shows that none of the failed calls added an element.
    for (const auto& c : cases)
        EXPECT_EQ(RaisedKind(self, c.name, c.arguments), ExceptionKind::NullReference) << c.name;
    EXPECT_EQ(objects->Count(), 0);
    // The root element type takes any value by name.
    Invoke(self, "Add", {"text"});
    Invoke(self, "Add", {2.5});
    EXPECT_EQ(objects->Count(), 2);

    auto ints = Runtime::List::Create<int32_t>();
    Value intList(ints);
    // No Add of this list takes a string, so the lookup fails. get_Item is found, and raises its
    // own kind for index 0 of an empty list.
    EXPECT_EQ(RaisedKind(intList, "Add", {"x"}), ExceptionKind::NullReference);
    EXPECT_EQ(RaisedKind(intList, "get_Item", {0}), ExceptionKind::ArgumentOutOfRange);
    Value none;
    // A null receiver has no type to search for the method.
    EXPECT_EQ(RaisedKind(none, "get_Count", {}), ExceptionKind::NullReference);
}

TEST(MemberInvocation, DictionaryOperationsByName) {
    auto d = Runtime::Dictionary::Create<std::string, int32_t>();
    Value self(d);
    Invoke(self, "Add", {"a", 1});
    Invoke(self, "set_Item", {"b", 2});
    EXPECT_EQ(Invoke(self, "get_Count"), Value(2));
    EXPECT_EQ(RaisedKind(self, "Add", {"a", 3}), ExceptionKind::Argument);

    // TryGetValue is found by its parameter types and leaves the value in its second argument.
    const Type* types[] = {&TypeOf<std::string>(), &TypeOf<int32_t>()};
    // The second argument starts out null and has no run-time type, so a lookup by argument values
    // would find nothing. Here the parameter types are given outright.
    const Runtime::Method* tryGet = self.GetType()->GetMethod("TryGetValue", types);
    ASSERT_NE(tryGet, nullptr);
    std::vector<Value> arguments{"b", Value()};
    EXPECT_EQ(tryGet->invoke(self, arguments), Value(true));
    EXPECT_EQ(arguments[1], Value(2));
    arguments = {"zz", Value()};
    EXPECT_EQ(tryGet->invoke(self, arguments), Value(false));
    // A miss overwrites the argument as well, with the default of the value type: 0, not null.
    EXPECT_EQ(arguments[1], Value(0));

    Value keys = Invoke(self, "get_Keys");
    EXPECT_EQ(keys.GetType(), &Type::ArrayOf(TypeOf<std::string>()));
    // Keys come in insertion order, whether Add or set_Item brought them in, so "b" is at index 1.
    EXPECT_EQ(keys.As<Runtime::ArrayPtr>()->Get<std::string>(1), "b");
    EXPECT_EQ(Invoke(self, "ContainsValue", {2}), Value(true));
    EXPECT_EQ(Invoke(self, "Remove", {"a"}), Value(true));
    EXPECT_EQ(Invoke(self, "ContainsKey", {"a"}), Value(false));
}

TEST(MemberInvocation, EnumeratorsAdvanceTheReceiverInPlace) {
    auto list = Runtime::List::Create<std::string>();
    list->Add("x");
    list->Add("y");
    Value self(list);
    Value e = Invoke(self, "GetEnumerator");
    // Taken before the first move, this copy stays in front of the first element while e runs to
    // the end.
    Value other = e;
    EXPECT_EQ(Invoke(e, "MoveNext"), Value(true));
    EXPECT_EQ(Invoke(e, "get_Current"), Value("x"));
    EXPECT_EQ(Invoke(e, "MoveNext"), Value(true));
    EXPECT_EQ(Invoke(e, "get_Current"), Value("y"));
    EXPECT_EQ(Invoke(e, "MoveNext"), Value(false));
    EXPECT_TRUE(Invoke(e, "get_Current").IsNull());
    // The copy taken before is a value of its own.
    EXPECT_TRUE(Invoke(other, "get_Current").IsNull());
    // Changing the list invalidates enumerators made earlier, so the next move raises instead of
    // going on.
    list->Add("z");
    EXPECT_EQ(RaisedKind(other, "MoveNext", {}), ExceptionKind::InvalidOperation);

    auto d = Runtime::Dictionary::Create<int32_t, double>();
    d->Add(1, 1.5);
    Value dictionary(d);
    Value de = Invoke(dictionary, "GetEnumerator");
    // Before the first move the key is the default of its type, 0 for Int32, where the string list
    // gave null.
    EXPECT_EQ(Invoke(de, "get_Key"), Value(0));
    EXPECT_EQ(Invoke(de, "MoveNext"), Value(true));
    EXPECT_EQ(Invoke(de, "get_Key"), Value(1));
    EXPECT_EQ(Invoke(de, "get_Value"), Value(1.5));
    EXPECT_EQ(Invoke(de, "MoveNext"), Value(false));
}
