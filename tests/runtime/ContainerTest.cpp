/*
 * Pins down the behaviour of the runtime's arrays, lists, dictionaries and their enumerators,
 * including the exact kinds and texts of the errors they raise. Elements pass through Value, which
 * carries its type, so a store is checked against the container's element type when it runs.
 * Enumerators are positions over a live container and stop working once it changes. Types are
 * compared by address throughout, which requires one shared Type object per constructed type.
 */
#include "Runtime/Array.h"
#include "Runtime/Dictionary.h"
#include "Runtime/DictionaryEnumerator.h"
#include "Runtime/Exception.h"
#include "Runtime/List.h"
#include "Runtime/ListEnumerator.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

using Runtime::Array;
using Runtime::Dictionary;
using Runtime::ExceptionKind;
using Runtime::List;
using Runtime::Type;
using Runtime::TypeOf;
using Runtime::Value;

namespace {

// Runs f and returns the kind and message of the Runtime::Exception it raises.
std::pair<ExceptionKind, std::string> Raised(const std::function<void()>& f) {
    try {
        f();
    } catch (const Runtime::Exception& e) {
        return {e.Kind(), e.Message()};
    }
    ADD_FAILURE() << "nothing was raised";
    return {ExceptionKind::Exception, ""};
}

const std::string LIST_INDEX = "Index was out of range. Must be non-negative and less than the size of the "
                               "collection.\nParameter name: index";
const std::string MODIFIED = "Collection was modified; enumeration operation may not execute.";

} // namespace

TEST(Array, NewArraysHoldTheElementDefault) {
    auto strings = Array::Create<std::string>(3);
    EXPECT_EQ(strings->Length(), 3);
    // Comparing addresses checks that asking for the same array type twice gives the same object.
    EXPECT_EQ(&strings->GetType(), &Type::ArrayOf(TypeOf<std::string>()));
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(strings->Get(i).IsNull());
    auto ints = Array::Create<int32_t>(2);
    EXPECT_EQ(ints->Get<int32_t>(1), 0);
    EXPECT_EQ(Raised([] { Array::Create<int32_t>(-1); }).first, ExceptionKind::ArgumentOutOfRange);
}

TEST(Array, StoresOnlyValuesOfTheElementType) {
    auto strings = Array::Create<std::string>(3);
    strings->Set(0, "a");
    // Null is a legal string element and replaces the earlier "a". An int32_t array refuses null,
    // as the checks below show.
    strings->Set(0, nullptr);
    EXPECT_TRUE(strings->Get(0).IsNull());
    auto ints = Array::Create<int32_t>(1);
    EXPECT_EQ(Raised([&] { ints->Set(0, "a"); }).first, ExceptionKind::InvalidCast);
    EXPECT_EQ(Raised([&] { ints->Set(0, nullptr); }).first, ExceptionKind::InvalidCast);
    // The refused stores left the default 0 in place.
    EXPECT_EQ(ints->Get<int32_t>(0), 0);
    auto [kind, message] = Raised([&] { strings->Set(3, "x"); });
    EXPECT_EQ(kind, ExceptionKind::IndexOutOfRange);
    EXPECT_EQ(message, "Index was outside the bounds of the array.");
    EXPECT_EQ(Raised([&] { strings->Get(-1); }).first, ExceptionKind::IndexOutOfRange);
}

TEST(Array, SearchesFollowTheirRanges) {
    // The values are sorted, as BinarySearch needs, and 3 appears twice so that the search
    // direction shows in the result.
    auto a = Array::FromValues(TypeOf<int32_t>(), {1, 3, 3, 5, 7});
    struct Case {
        std::function<int32_t()> search;
        int32_t expected;
    };
    // IndexOf takes a start and a count: from 0 with count 4 it covers indexes 0 to 3 and misses
    // the 7 at 4. LastIndexOf walks backwards, so start 4 with count 4 covers 4 down to 1 and
    // misses the 1 at 0. An int64_t 3 is not equal to an int32_t 3. A failed BinarySearch returns
    // the complement of the insertion index: 4 belongs at index 3, giving ~3, or -4. Its ranged
    // form takes index and length before the value, so (0, 2, 5) looks at 1 and 3 only and gives
    // ~2.
    const Case cases[] = {
        {[&] { return a->IndexOf(3); }, 1},
        {[&] { return a->IndexOf(3, 2); }, 2},
        {[&] { return a->IndexOf(3, 3); }, -1},
        {[&] { return a->IndexOf(7, 0, 4); }, -1},
        {[&] { return a->IndexOf(int64_t{3}); }, -1},
        {[&] { return a->LastIndexOf(3); }, 2},
        {[&] { return a->LastIndexOf(3, 1); }, 1},
        {[&] { return a->LastIndexOf(1, 4, 4); }, -1},
        {[&] { return a->BinarySearch(5); }, 3},
        {[&] { return a->BinarySearch(4); }, ~3},
        {[&] { return a->BinarySearch(9); }, ~5},
        {[&] { return a->BinarySearch(0); }, ~0},
        {[&] { return a->BinarySearch(0, 2, 5); }, ~2},
    };
    for (size_t i = 0; i < std::size(cases); ++i)
        EXPECT_EQ(cases[i].search(), cases[i].expected) << "case " << i;
    // The array has 5 elements. Start 6 lies past the end, and start 2 with count 4 would need 6
    // elements. A backward search must start on an existing index, so 5 is already too far.
    EXPECT_EQ(Raised([&] { a->IndexOf(1, 6); }).first, ExceptionKind::ArgumentOutOfRange);
    EXPECT_EQ(Raised([&] { a->IndexOf(1, 2, 4); }).first, ExceptionKind::ArgumentOutOfRange);
    EXPECT_EQ(Raised([&] { a->LastIndexOf(1, 5); }).first, ExceptionKind::ArgumentOutOfRange);
    // Index 3 plus length 3 exceeds 5. Here the fault lies in the combination of the two, and the
    // kind is Argument, not ArgumentOutOfRange.
    EXPECT_EQ(Raised([&] { a->BinarySearch(3, 3, 1); }).first, ExceptionKind::Argument);
    // An empty array has no valid start index, yet the search without one reports "not found" and
    // does not raise.
    EXPECT_EQ(Array::Create<int32_t>(0)->LastIndexOf(1), -1);
    EXPECT_EQ(Raised([&] {
                  Array::FromValues(TypeOf<int32_t>(), {1, "x"});
              }).first,
              ExceptionKind::InvalidCast);
}

TEST(List, AddInsertRemoveAndRead) {
    auto list = List::Create<int32_t>();
    list->Add(3);
    EXPECT_EQ(list->Count(), 1);
    EXPECT_EQ(list->Get<int32_t>(0), 3);
    list->Insert(0, 1);
    // The list is [1, 3] here, so index 2 equals the count and the insertion appends. After the
    // next Add it is [1, 3, 5, 3].
    list->Insert(2, 5);
    list->Add(3);
    EXPECT_EQ(list->IndexOf(3), 1);
    EXPECT_EQ(list->LastIndexOf(3), 3);
    EXPECT_TRUE(list->Contains(5));
    // Removes just the first match, leaving [1, 5, 3]; RemoveAt(0) then leaves [5, 3], which is
    // what the view reads.
    EXPECT_TRUE(list->Remove(3));
    EXPECT_FALSE(list->Remove(9));
    list->RemoveAt(0);
    auto view = list->Of<int32_t>();
    ASSERT_EQ(view.Count(), 2);
    EXPECT_EQ(view[0], 5);
    EXPECT_EQ(view[1], 3);
    // The typed view writes into the list itself, making it [5, 4]. Removing one element from the
    // front leaves the 4 read below.
    view.Set(1, 4);
    list->RemoveRange(0, 1);
    EXPECT_EQ(list->Get<int32_t>(0), 4);
    auto array = list->ToArray();
    EXPECT_EQ(&array->GetType(), &Type::ArrayOf(TypeOf<int32_t>()));
    EXPECT_EQ(array->Get<int32_t>(0), 4);
    list->Clear();
    EXPECT_EQ(list->Count(), 0);
}

TEST(List, RefusesValuesOfAnotherTypeAndLeavesTheListUnchanged) {
    auto ints = List::Create<int32_t>();
    ints->Add(1);
    // A refused value must leave both the contents and the version alone, so the type check has to
    // come before any change.
    uint32_t version = ints->Version();
    EXPECT_EQ(Raised([&] { ints->Add(nullptr); }).first, ExceptionKind::InvalidCast);
    EXPECT_EQ(Raised([&] { ints->Add(2.0); }).first, ExceptionKind::InvalidCast);
    EXPECT_EQ(Raised([&] { ints->Insert(0, "a"); }).first, ExceptionKind::InvalidCast);
    // No numeric conversion takes place: an int64_t is refused even though 2 would fit.
    EXPECT_EQ(Raised([&] { ints->Set(0, int64_t{2}); }).first, ExceptionKind::InvalidCast);
    EXPECT_EQ(ints->Count(), 1);
    EXPECT_EQ(ints->Version(), version);
    auto strings = List::Create<std::string>();
    strings->Add(nullptr);
    EXPECT_TRUE(strings->Get(0).IsNull());
    EXPECT_EQ(strings->IndexOf(nullptr), 0);
}

TEST(List, IndexErrorsCarryTheirTexts) {
    auto list = List::Create<int32_t>();
    list->Add(1);
    list->Add(2);
    struct Case {
        std::function<void()> call;
        ExceptionKind kind;
        std::string message;
    };
    // The list holds two elements, and as each call fails without changing it, the cases do not
    // affect one another. Insert accepts the index 2, which appends, so 3 is its first bad one,
    // whereas Get, Set and RemoveAt already refuse 2. RemoveRange(1, 2) would need three elements
    // and raises Argument, while a negative index raises ArgumentOutOfRange.
    const Case cases[] = {
        {[&] { list->Get(2); }, ExceptionKind::ArgumentOutOfRange, LIST_INDEX},
        {[&] { list->Get(-1); }, ExceptionKind::ArgumentOutOfRange, LIST_INDEX},
        {[&] { list->Set(2, 0); }, ExceptionKind::ArgumentOutOfRange, LIST_INDEX},
        {[&] { list->RemoveAt(2); }, ExceptionKind::ArgumentOutOfRange, LIST_INDEX},
        {[&] { list->Insert(3, 0); }, ExceptionKind::ArgumentOutOfRange,
         "Index must be within the bounds of the List.\nParameter name: index"},
        {[&] { list->RemoveRange(1, 2); }, ExceptionKind::Argument,
         "Offset and length were out of bounds for the array or count is greater than the number of elements "
         "from index to the end of the source collection."},
        {[&] { list->RemoveRange(-1, 1); }, ExceptionKind::ArgumentOutOfRange,
         "Non-negative number required.\nParameter name: index"},
        {[&] { list->SetCapacity(1); }, ExceptionKind::ArgumentOutOfRange,
         "capacity was less than the current size.\nParameter name: value"},
    };
    for (size_t i = 0; i < std::size(cases); ++i) {
        auto [kind, message] = Raised(cases[i].call);
        EXPECT_EQ(kind, cases[i].kind) << "case " << i;
        EXPECT_EQ(message, cases[i].message) << "case " << i;
    }
    EXPECT_EQ(list->Count(), 2);
}

TEST(List, CapacityGrowsByDoubling) {
    auto list = List::Create<int32_t>();
    EXPECT_EQ(list->Capacity(), 0);
    list->Add(1);
    EXPECT_EQ(list->Capacity(), 4);
    // With the element added above this makes five, one more than the capacity of 4, so the list
    // grows to 8.
    for (int i = 0; i < 4; ++i)
        list->Add(i);
    EXPECT_EQ(list->Capacity(), 8);
    list->SetCapacity(20);
    // An explicit capacity is taken as given, with no rounding up to a doubled size.
    EXPECT_EQ(list->Capacity(), 20);
    EXPECT_EQ(List::Create<int32_t>(10)->Capacity(), 10);
}

TEST(List, CopyToChecksBothRanges) {
    auto list = List::Create<int32_t>();
    for (int i = 1; i <= 3; ++i)
        list->Add(i);
    auto array = Array::Create<int32_t>(5);
    // Writes 1, 2, 3 to positions 1 to 3. The longer form below takes source index, target, target
    // index and count, so it puts list element 1, a 2, at position 4. Position 0 keeps its
    // default.
    list->CopyTo(*array, 1);
    list->CopyTo(1, *array, 4, 1);
    auto view = array->Of<int32_t>();
    EXPECT_EQ(std::vector<int32_t>({view[0], view[1], view[2], view[3], view[4]}),
              std::vector<int32_t>({0, 1, 2, 3, 2}));
    // Three elements from position 3 would need a length of 6, but the array has 5.
    EXPECT_EQ(Raised([&] { list->CopyTo(*array, 3); }).first, ExceptionKind::Argument);
    auto strings = Array::Create<std::string>(3);
    EXPECT_EQ(Raised([&] { list->CopyTo(*strings); }).first, ExceptionKind::InvalidCast);
    // The type mismatch is found before anything is written.
    EXPECT_TRUE(strings->Get(0).IsNull());
}

TEST(ListEnumerator, WalksTheListAndReadsDefaultsOutsideIt) {
    auto empty = List::Create<int32_t>();
    auto e0 = empty->GetEnumerator();
    EXPECT_FALSE(e0.MoveNext());

    auto list = List::Create<std::string>();
    list->Add("a");
    list->Add("b");
    auto e = list->GetEnumerator();
    // Before the first MoveNext there is no current element, so the element default is read: null
    // for strings and 0 for int32_t. The same holds after the end.
    EXPECT_TRUE(e.Current().IsNull());
    EXPECT_TRUE(e.MoveNext());
    auto other = list->GetEnumerator();
    EXPECT_EQ(e.Current(), Value("a"));
    // Copies the position as well, so advancing e does not move the copy away from "a".
    auto copy = e;
    EXPECT_TRUE(e.MoveNext());
    EXPECT_EQ(e.Current(), Value("b"));
    EXPECT_FALSE(e.MoveNext());
    EXPECT_TRUE(e.Current().IsNull());
    // Calling again after the end is allowed and keeps returning false.
    EXPECT_FALSE(e.MoveNext());
    // Copies and other enumerators of the same list keep their own positions.
    EXPECT_EQ(copy.Current(), Value("a"));
    EXPECT_TRUE(other.MoveNext());
    EXPECT_EQ(other.Current(), Value("a"));

    auto ints = List::Create<int32_t>();
    ints->Add(5);
    auto ie = ints->GetEnumerator();
    EXPECT_EQ(ie.Current(), Value(int32_t{0}));
    // A default-constructed enumerator has no list to walk.
    EXPECT_EQ(Raised([] { Runtime::ListEnumerator().MoveNext(); }).first, ExceptionKind::NullReference);
}

TEST(ListEnumerator, AnyChangeInvalidatesIt) {
    // Set is included although it leaves the count alone, so comparing counts would not be enough
    // to detect a change.
    const std::function<void(List&)> changes[] = {
        [](List& l) { l.Add(9); },
        [](List& l) { l.Insert(0, 9); },
        [](List& l) { l.Set(0, 9); },
        [](List& l) { l.RemoveAt(0); },
        [](List& l) { l.Remove(2); },
        [](List& l) { l.Clear(); },
        [](List& l) { l.RemoveRange(0, 1); },
    };
    for (size_t i = 0; i < std::size(changes); ++i) {
        // A fresh list each round, so that each change is tested from the same state, [1, 2], with
        // the enumerator on the first element.
        auto list = List::Create<int32_t>();
        list->Add(1);
        list->Add(2);
        auto e = list->GetEnumerator();
        ASSERT_TRUE(e.MoveNext());
        changes[i](*list);
        auto [kind, message] = Raised([&] { e.MoveNext(); });
        EXPECT_EQ(kind, ExceptionKind::InvalidOperation) << "change " << i;
        EXPECT_EQ(message, MODIFIED) << "change " << i;
    }
}

TEST(ListEnumerator, BoxesUnderItsConstructedType) {
    auto list = List::Create<int32_t>();
    list->Add(7);
    // The boxed value keeps the element type, so its type is the enumerator over int32_t and not
    // the open definition. Unboxing gives an enumerator that can still walk the list.
    Value boxed = list->GetEnumerator().ToValue();
    EXPECT_EQ(boxed.GetType(), &Type::ListEnumeratorOf(TypeOf<int32_t>()));
    auto e = boxed.As<Runtime::ListEnumerator>();
    EXPECT_TRUE(e.MoveNext());
    EXPECT_EQ(e.Current(), Value(int32_t{7}));
    EXPECT_TRUE(Value::Default(Type::ListEnumeratorOf(TypeOf<int32_t>())).Is<Runtime::ListEnumerator>());
}

TEST(Dictionary, AddSetGetAndRemove) {
    auto d = Dictionary::Create<std::string, int32_t>();
    Value v;
    EXPECT_FALSE(d->TryGetValue("absent", v));
    // A failed lookup overwrites v with the default of the value type, here 0 and not null.
    EXPECT_EQ(v, Value(int32_t{0}));
    // Of the three ways to look up a missing key, Find returns a null pointer, TryGetValue returns
    // false and Get raises.
    EXPECT_EQ(d->Find("absent"), nullptr);
    auto [kind, message] = Raised([&] { d->Get("absent"); });
    EXPECT_EQ(kind, ExceptionKind::KeyNotFound);
    EXPECT_EQ(message, "The given key was not present in the dictionary.");

    d->Set("k", 1);
    // Set replaces the value of an existing key, whereas Add refuses the duplicate below and keeps
    // the stored 2.
    d->Set("k", 2);
    EXPECT_EQ(d->Count(), 1);
    EXPECT_EQ(d->Get<int32_t>("k"), 2);
    auto duplicate = Raised([&] { d->Add("k", 3); });
    EXPECT_EQ(duplicate.first, ExceptionKind::Argument);
    EXPECT_EQ(duplicate.second, "An item with the same key has already been added.");
    EXPECT_EQ(d->Get<int32_t>("k"), 2);
    EXPECT_TRUE(d->ContainsValue(2));
    EXPECT_FALSE(d->ContainsValue(3));
    EXPECT_TRUE(d->TryGetValue("k", v));
    EXPECT_EQ(v, Value(int32_t{2}));
    EXPECT_TRUE(d->Remove("k"));
    EXPECT_FALSE(d->Remove("k"));
    EXPECT_FALSE(d->ContainsKey("k"));
    EXPECT_EQ(d->Count(), 0);
}

TEST(Dictionary, ChecksKeysAndValues) {
    auto d = Dictionary::Create<std::string, int32_t>();
    struct Case {
        std::function<void()> call;
        ExceptionKind kind;
    };
    // A null key raises ArgumentNull even for a mere lookup, while a null value for int32_t is a
    // type error, InvalidCast. None of the calls may leave an entry behind, as the count
    // afterwards confirms.
    const Case cases[] = {
        {[&] { d->Add(nullptr, 1); }, ExceptionKind::ArgumentNull},
        {[&] { d->Set(nullptr, 1); }, ExceptionKind::ArgumentNull},
        {[&] { d->ContainsKey(nullptr); }, ExceptionKind::ArgumentNull},
        {[&] { d->Add(1, 1); }, ExceptionKind::InvalidCast},
        {[&] { d->Add("k", "v"); }, ExceptionKind::InvalidCast},
        {[&] { d->Set("k", nullptr); }, ExceptionKind::InvalidCast},
    };
    for (size_t i = 0; i < std::size(cases); ++i)
        EXPECT_EQ(Raised(cases[i].call).first, cases[i].kind) << "case " << i;
    EXPECT_EQ(d->Count(), 0);
    // With Object as the value type, null and strings are both accepted, and a null value still
    // counts as an entry.
    auto objects = Dictionary::Create(TypeOf<int32_t>(), Runtime::Object::StaticType());
    objects->Set(1, nullptr);
    objects->Set(2, "any value");
    EXPECT_TRUE(objects->Get(1).IsNull());
    EXPECT_EQ(objects->Count(), 2);
}

TEST(Dictionary, EnumeratesInInsertionOrder) {
    auto d = Dictionary::Create<std::string, int32_t>();
    for (int i = 0; i < 20; ++i)
        d->Set(std::to_string(i), i);
    // Removes the even keys, leaving ten entries from "1" to "19" in their original order.
    for (int i = 0; i < 20; i += 2)
        d->Remove(std::to_string(i));
    // Key "3" still exists, so it keeps its place and only its value changes. Key "0" was removed,
    // so setting it again adds a new entry at the end and does not reuse its old position.
    d->Set("3", 33);
    d->Set("0", 100);
    std::vector<std::string> keys;
    std::vector<int32_t> values;
    auto e = d->GetEnumerator();
    EXPECT_TRUE(e.CurrentKey().IsNull());
    EXPECT_EQ(e.CurrentValue(), Value(int32_t{0}));
    while (e.MoveNext()) {
        keys.push_back(e.CurrentKey().As<std::string>());
        values.push_back(e.CurrentValue().As<int32_t>());
    }
    EXPECT_EQ(keys, (std::vector<std::string>{"1", "3", "5", "7", "9", "11", "13", "15", "17", "19", "0"}));
    EXPECT_EQ(values, (std::vector<int32_t>{1, 33, 5, 7, 9, 11, 13, 15, 17, 19, 100}));
    // Lookup by key must still work after the removals and the later insertion.
    EXPECT_EQ(d->Get<int32_t>("19"), 19);

    // Keys and values come out as typed arrays in enumeration order: "0" is last at index 10, and
    // 33 sits at index 1 beside its key "3".
    auto keyArray = d->GetKeys();
    EXPECT_EQ(&keyArray->GetType(), &Type::ArrayOf(TypeOf<std::string>()));
    EXPECT_EQ(keyArray->Length(), 11);
    EXPECT_EQ(keyArray->Get<std::string>(10), "0");
    auto valueArray = d->GetValues();
    EXPECT_EQ(&valueArray->GetType(), &Type::ArrayOf(TypeOf<int32_t>()));
    EXPECT_EQ(valueArray->Get<int32_t>(1), 33);
}

TEST(DictionaryEnumerator, AnyChangeInvalidatesIt) {
    // Covers adding a key, overwriting one, removing an entry not yet visited, and clearing. As
    // with lists, overwriting counts as a change even though the set of keys stays the same.
    const std::function<void(Dictionary&)> changes[] = {
        [](Dictionary& d) { d.Add("c", 3); },
        [](Dictionary& d) { d.Set("a", 9); },
        [](Dictionary& d) { d.Remove("b"); },
        [](Dictionary& d) { d.Clear(); },
    };
    for (size_t i = 0; i < std::size(changes); ++i) {
        auto d = Dictionary::Create<std::string, int32_t>();
        d->Add("a", 1);
        d->Add("b", 2);
        auto e = d->GetEnumerator();
        ASSERT_TRUE(e.MoveNext());
        changes[i](*d);
        auto [kind, message] = Raised([&] { e.MoveNext(); });
        EXPECT_EQ(kind, ExceptionKind::InvalidOperation) << "change " << i;
        EXPECT_EQ(message, MODIFIED) << "change " << i;
    }
}

TEST(Dictionary, TypedViewsShareTheStorage) {
    auto d = Dictionary::Create<int32_t, std::string>();
    // The view holds no entries of its own: what it writes is visible through the dictionary at
    // once.
    auto view = d->Of<int32_t, std::string>();
    view.Add(1, "one");
    view.Set(2, "two");
    EXPECT_EQ(d->Get<std::string>(2), "two");
    std::string s;
    EXPECT_TRUE(view.TryGetValue(1, s));
    EXPECT_EQ(s, "one");
    EXPECT_FALSE(view.TryGetValue(3, s));
    EXPECT_EQ(view.Count(), 2);
    Value boxed = d->GetEnumerator().ToValue();
    EXPECT_EQ(boxed.GetType(), &Type::DictionaryEnumeratorOf(TypeOf<int32_t>(), TypeOf<std::string>()));
}

TEST(Dictionary, NaNKeysAreFoundAgain) {
    auto d = Dictionary::Create<double, int32_t>();
    d->Set(std::nan(""), 1);
    // NaN never equals itself under ==, so keys need their own comparison. Both NaNs count as one
    // key despite the different sign and payload, and 0.0 and -0.0 share another, which leaves two
    // entries holding the later values 2 and 4. Hashing has to agree with this, since the bit
    // patterns differ.
    d->Set(-std::nan("1"), 2);
    d->Set(0.0, 3);
    d->Set(-0.0, 4);
    EXPECT_EQ(d->Count(), 2);
    EXPECT_EQ(d->Get<int32_t>(std::nan("")), 2);
    EXPECT_EQ(d->Get<int32_t>(0.0), 4);
    auto list = List::Create<float>();
    list->Add(std::nanf(""));
    // Searching a list uses the same rule, so a stored NaN is found.
    EXPECT_EQ(list->IndexOf(std::nanf("")), 0);
}

TEST(Containers, CannotBeMadeOfOpenGenericDefinitions) {
    // An open definition still lacks its type arguments, so it cannot serve as an element, key or
    // value type.
    const Type* open[] = {&Type::ListDefinition(), &Type::DictionaryDefinition(),
                          &Type::ListEnumeratorDefinition(), &Type::DictionaryEnumeratorDefinition()};
    for (const Type* t : open) {
        SCOPED_TRACE(t->Name());
        EXPECT_TRUE(t->IsGenericTypeDefinition());
        auto [kind, message] = Raised([&] { List::Create(*t); });
        EXPECT_EQ(kind, ExceptionKind::Argument);
        EXPECT_EQ(message, "Cannot create an instance of List<" + t->Name() +
                               "> because Type.ContainsGenericParameters is true.");
        EXPECT_EQ(Raised([&] { Dictionary::Create(TypeOf<int32_t>(), *t); }).first, ExceptionKind::Argument);
        EXPECT_EQ(Raised([&] { Dictionary::Create(*t, TypeOf<int32_t>()); }).first, ExceptionKind::Argument);
        // Arrays report the same refusal as NotSupported, where lists and dictionaries use
        // Argument.
        EXPECT_EQ(Raised([&] { Array::Create(*t, 1); }).first, ExceptionKind::NotSupported);
    }
    // The general array and callback types are closed and can be held.
    EXPECT_FALSE(Type::ArrayBase().IsGenericTypeDefinition());
    // Supplying the type argument closes the definition, which makes the result usable as an
    // element type.
    EXPECT_FALSE(Type::ListOf(TypeOf<int32_t>()).IsGenericTypeDefinition());
    EXPECT_EQ(List::Create(Type::ArrayBase())->Count(), 0);
}
