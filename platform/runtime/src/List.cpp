/*
 * Implements a typed, growable list of Values, along with the descriptor and method table through
 * which scripts call it. A call by name looks up an entry in the table, which unpacks the
 * arguments and forwards to the matching C++ method. Writes check the index and element type
 * before touching the items, then raise version_, which enumerators compare to notice changes. The
 * capacity that scripts see is tracked in capacity_, apart from the vector's own.
 */
#include "Runtime/List.h"
#include "Runtime/ListEnumerator.h"

#include "ContainerChecks.h"
#include "InternTable.h"
#include "SortedSearch.h"

namespace Runtime {

namespace {

[[noreturn]] void ThrowIndexOutOfRange() {
    ContainerChecks::ThrowOutOfRange(
        "index", "Index was out of range. Must be non-negative and less than the size of the collection.");
}

// The receiver of a method found on a list's own descriptor is that list, so no checked cast is needed.
List& Self(Value& self) {
    return static_cast<List&>(*std::get<ObjectPtr>(self.Data()));
}

int32_t Int(const Value& v) {
    return v.As<int32_t>();
}

// CopyTo takes the array by reference, so the pointer goes through CheckNotNull before it is
// dereferenced.
Array& ArrayArgument(const Value& v) {
    return CheckNotNull(v.As<ArrayPtr>());
}

// The list operations the script bridge calls by name, with the parameter types of a list of `element`.
std::vector<Method> ListMethods(const Type& element) {
    // This runs while ListOf holds its table's non-recursive lock, so nothing here may ask for a
    // list type again.
    const Type* i = &TypeOf<int32_t>();
    const Type* e = &element;
    const Type* a = &Type::ArrayOf(element);
    using Args = std::span<Value>;
    // Entries that share a name, such as the three CopyTo, differ in their parameter types. Where
    // the C++ method returns nothing, the comma operator runs it and then yields an empty Value.
    return {
        {"get_Item", {i}, [](Value& s, Args x) -> Value { return Self(s).Get(Int(x[0])); }},
        {"set_Item", {i, e}, [](Value& s, Args x) -> Value { return Self(s).Set(Int(x[0]), x[1]), Value(); }},
        {"get_Count", {}, [](Value& s, Args) -> Value { return Self(s).Count(); }},
        {"get_Capacity", {}, [](Value& s, Args) -> Value { return Self(s).Capacity(); }},
        {"set_Capacity",
         {i},
         [](Value& s, Args x) -> Value { return Self(s).SetCapacity(Int(x[0])), Value(); }},
        {"Add", {e}, [](Value& s, Args x) -> Value { return Self(s).Add(x[0]), Value(); }},
        {"BinarySearch", {e}, [](Value& s, Args x) -> Value { return Self(s).BinarySearch(x[0]); }},
        {"Clear", {}, [](Value& s, Args) -> Value { return Self(s).Clear(), Value(); }},
        {"Contains", {e}, [](Value& s, Args x) -> Value { return Self(s).Contains(x[0]); }},
        {"CopyTo",
         {a},
         [](Value& s, Args x) -> Value { return Self(s).CopyTo(ArrayArgument(x[0])), Value(); }},
        {"CopyTo",
         {a, i},
         [](Value& s, Args x) -> Value { return Self(s).CopyTo(ArrayArgument(x[0]), Int(x[1])), Value(); }},
        {"CopyTo",
         {i, a, i, i},
         [](Value& s, Args x) -> Value {
             return Self(s).CopyTo(Int(x[0]), ArrayArgument(x[1]), Int(x[2]), Int(x[3])), Value();
         }},
        {"GetEnumerator", {}, [](Value& s, Args) -> Value { return Self(s).GetEnumerator().ToValue(); }},
        {"IndexOf", {e}, [](Value& s, Args x) -> Value { return Self(s).IndexOf(x[0]); }},
        {"IndexOf", {e, i}, [](Value& s, Args x) -> Value { return Self(s).IndexOf(x[0], Int(x[1])); }},
        {"IndexOf",
         {e, i, i},
         [](Value& s, Args x) -> Value { return Self(s).IndexOf(x[0], Int(x[1]), Int(x[2])); }},
        {"Insert",
         {i, e},
         [](Value& s, Args x) -> Value { return Self(s).Insert(Int(x[0]), x[1]), Value(); }},
        {"LastIndexOf", {e}, [](Value& s, Args x) -> Value { return Self(s).LastIndexOf(x[0]); }},
        {"LastIndexOf",
         {e, i},
         [](Value& s, Args x) -> Value { return Self(s).LastIndexOf(x[0], Int(x[1])); }},
        {"LastIndexOf",
         {e, i, i},
         [](Value& s, Args x) -> Value { return Self(s).LastIndexOf(x[0], Int(x[1]), Int(x[2])); }},
        {"Remove", {e}, [](Value& s, Args x) -> Value { return Self(s).Remove(x[0]); }},
        {"RemoveAt", {i}, [](Value& s, Args x) -> Value { return Self(s).RemoveAt(Int(x[0])), Value(); }},
        {"RemoveRange",
         {i, i},
         [](Value& s, Args x) -> Value { return Self(s).RemoveRange(Int(x[0]), Int(x[1])), Value(); }},
        {"ToArray", {}, [](Value& s, Args) -> Value { return Self(s).ToArray(); }},
    };
}

} // namespace

// The element descriptor's address is the table key, so the same descriptor always leads to the
// same list type. The methods are attached before the type is stored, so no other thread can get
// it without them.
const Type& Type::ListOf(const Type& element) {
    static auto& table = InternTable<const Type*, struct ListTypes>::Instance();
    return table.Get(&element, [&] {
        auto type =
            std::make_unique<Type>("List<" + element.Name() + ">", TypeKind::List, &Object::StaticType(),
                                   &ListDefinition(), std::vector<const Type*>{&element});
        type->WithMethods(ListMethods(element));
        return type;
    });
}

List::List(Token, const Type& listType, int32_t capacity) : type_(&listType), capacity_(capacity) {
    items_.reserve(static_cast<size_t>(capacity));
}

// A negative capacity is rejected before the constructor casts it to size_t, where it would become
// huge. Creating through make_shared is also what lets GetEnumerator call shared_from_this.
ListPtr List::Create(const Type& elementType, int32_t capacity) {
    ContainerChecks::NonNegative(capacity, "capacity");
    const Type& type = Type::ListOf(elementType);
    ContainerChecks::ClosedArgument(elementType, type);
    return std::make_shared<List>(Token{}, type, capacity);
}

// Lowering the capacity changes only the number reported, as reserve never gives memory back.
// version_ stays the same, so running enumerators go on working.
void List::SetCapacity(int32_t capacity) {
    if (capacity < Count())
        ContainerChecks::ThrowOutOfRange("value", "capacity was less than the current size.");
    capacity_ = capacity;
    items_.reserve(static_cast<size_t>(capacity));
}

// Capacity grows as the scripts' runtime grows it (to 4, then doubling), so that the Capacity scripts
// read does not depend on the C++ library.
void List::Grow(size_t needed) {
    // A full list of capacity 4 that needs 5 goes to 8, and one of capacity 0 goes to 4. The sum
    // is done in size_t because doubling a large int32_t would overflow.
    if (needed <= static_cast<size_t>(capacity_))
        return;
    size_t next = capacity_ == 0 ? 4 : static_cast<size_t>(capacity_) * 2;
    if (next < needed)
        next = needed;
    if (next > static_cast<size_t>(INT32_MAX))
        next = static_cast<size_t>(INT32_MAX);
    SetCapacity(static_cast<int32_t>(next));
}

void List::CheckIndex(int32_t index) const {
    if (index < 0 || index >= Count())
        ThrowIndexOutOfRange();
}

// The reference points into the vector, so adding, inserting or removing items can invalidate it.
const Value& List::Get(int32_t index) const {
    CheckIndex(index);
    return items_[static_cast<size_t>(index)];
}

// Both checks come before the store, so a rejected call leaves items and version_ unchanged.
// Replacing an item counts as a change and ends running enumerations.
void List::Set(int32_t index, Value value) {
    CheckIndex(index);
    value.CheckInstanceOf(ElementType());
    items_[static_cast<size_t>(index)] = std::move(value);
    ++version_;
}

// The type check precedes Grow, so a rejected value does not alter the capacity. The value is held
// by copy, so adding one of the list's own items survives the reallocation.
void List::Add(Value value) {
    value.CheckInstanceOf(ElementType());
    Grow(items_.size() + 1);
    items_.push_back(std::move(value));
    ++version_;
}

// An index equal to Count is allowed and appends, which is why CheckIndex is not used here.
void List::Insert(int32_t index, Value value) {
    if (index < 0 || index > Count())
        ContainerChecks::ThrowOutOfRange("index", "Index must be within the bounds of the List.");
    value.CheckInstanceOf(ElementType());
    Grow(items_.size() + 1);
    items_.insert(items_.begin() + index, std::move(value));
    ++version_;
}

// Removes the first equal item only. When none is found, version_ stays as it is and enumerators
// remain valid.
bool List::Remove(const Value& value) {
    int32_t index = IndexOf(value);
    if (index < 0)
        return false;
    RemoveAt(index);
    return true;
}

void List::RemoveAt(int32_t index) {
    CheckIndex(index);
    items_.erase(items_.begin() + index);
    ++version_;
}

// Index 1 and count 2 on [a, b, c, d] leave [a, d]. An empty range is still checked but does not
// count as a change.
void List::RemoveRange(int32_t index, int32_t count) {
    ContainerChecks::Range(index, count, Count());
    if (count == 0)
        return;
    items_.erase(items_.begin() + index, items_.begin() + index + count);
    ++version_;
}

// capacity_ is kept, and version_ rises even if the list was already empty.
void List::Clear() {
    items_.clear();
    ++version_;
}

// A start past the end would make the count below negative, so it is refused first. A start equal
// to Count leaves zero items to search.
int32_t List::IndexOf(const Value& value, int32_t start) const {
    if (start > Count())
        ThrowIndexOutOfRange();
    return IndexOf(value, start, Count() - start);
}

int32_t List::IndexOf(const Value& value, int32_t start, int32_t count) const {
    ContainerChecks::SearchRange(start, count, Count());
    for (int32_t i = start; i < start + count; ++i) {
        if (items_[static_cast<size_t>(i)].Equals(value))
            return i;
    }
    return -1;
}

// An empty list has no last index to start from, so it is answered here without a search.
int32_t List::LastIndexOf(const Value& value) const {
    return Count() == 0 ? -1 : LastIndexOf(value, Count() - 1, Count());
}

// The count start + 1 reaches back to the first item: start 3 searches indexes 3, 2, 1 and 0.
int32_t List::LastIndexOf(const Value& value, int32_t start) const {
    if (start >= Count())
        ThrowIndexOutOfRange();
    return LastIndexOf(value, start, start + 1);
}

// Searches backward, with start as the highest index: start 4 and count 2 look at 4, then 3. The
// empty list is answered before the range check, so its start and count are not checked.
int32_t List::LastIndexOf(const Value& value, int32_t start, int32_t count) const {
    if (Count() == 0)
        return -1;
    ContainerChecks::BackwardSearchRange(start, count, Count());
    for (int32_t i = start; i > start - count; --i) {
        if (items_[static_cast<size_t>(i)].Equals(value))
            return i;
    }
    return -1;
}

// The items must already be in the order of Value::Compare. Searching [10, 20, 30] for 25 returns
// ~2, which is -3: not found, and 2 is where it would be inserted.
int32_t List::BinarySearch(const Value& value) const {
    return SortedSearch(items_, 0, Count(), value);
}

// Only the source range is checked here; the array receives arrayIndex and count together with the
// items.
void List::CopyTo(int32_t index, Array& array, int32_t arrayIndex, int32_t count) const {
    ContainerChecks::Range(index, count, Count());
    array.CopyFrom(items_, index, arrayIndex, count);
}

ArrayPtr List::ToArray() const {
    return Array::FromValues(ElementType(), items_);
}

// The enumerator gets shared ownership, so the list stays alive while it is being walked.
ListEnumerator List::GetEnumerator() const {
    return ListEnumerator(std::static_pointer_cast<const List>(shared_from_this()));
}

} // namespace Runtime
