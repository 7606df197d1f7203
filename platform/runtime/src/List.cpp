#include "Runtime/List.h"
#include "Runtime/ListEnumerator.h"

#include "ContainerChecks.h"

namespace Runtime {

namespace {

[[noreturn]] void ThrowIndexOutOfRange() {
    ContainerChecks::ThrowOutOfRange(
        "index", "Index was out of range. Must be non-negative and less than the size of the collection.");
}

} // namespace

List::List(Token, const Type& listType, int32_t capacity) : type_(&listType), capacity_(capacity) {
    items_.reserve(static_cast<size_t>(capacity));
}

ListPtr List::Create(const Type& elementType, int32_t capacity) {
    ContainerChecks::NonNegative(capacity, "capacity");
    return std::make_shared<List>(Token{}, Type::ListOf(elementType), capacity);
}

void List::SetCapacity(int32_t capacity) {
    if (capacity < Count())
        ContainerChecks::ThrowOutOfRange("value", "capacity was less than the current size.");
    capacity_ = capacity;
    items_.reserve(static_cast<size_t>(capacity));
}

// Capacity grows as the scripts' runtime grows it (to 4, then doubling), so that the Capacity scripts
// read does not depend on the C++ library.
void List::Grow(size_t needed) {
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

const Value& List::Get(int32_t index) const {
    CheckIndex(index);
    return items_[static_cast<size_t>(index)];
}

void List::Set(int32_t index, Value value) {
    CheckIndex(index);
    value.CheckInstanceOf(ElementType());
    items_[static_cast<size_t>(index)] = std::move(value);
    ++version_;
}

void List::Add(Value value) {
    value.CheckInstanceOf(ElementType());
    Grow(items_.size() + 1);
    items_.push_back(std::move(value));
    ++version_;
}

void List::Insert(int32_t index, Value value) {
    if (index < 0 || index > Count())
        ContainerChecks::ThrowOutOfRange("index", "Index must be within the bounds of the List.");
    value.CheckInstanceOf(ElementType());
    Grow(items_.size() + 1);
    items_.insert(items_.begin() + index, std::move(value));
    ++version_;
}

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

void List::RemoveRange(int32_t index, int32_t count) {
    ContainerChecks::Range(index, count, Count());
    if (count == 0)
        return;
    items_.erase(items_.begin() + index, items_.begin() + index + count);
    ++version_;
}

void List::Clear() {
    items_.clear();
    ++version_;
}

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

int32_t List::LastIndexOf(const Value& value) const {
    return Count() == 0 ? -1 : LastIndexOf(value, Count() - 1, Count());
}

int32_t List::LastIndexOf(const Value& value, int32_t start) const {
    if (start >= Count())
        ThrowIndexOutOfRange();
    return LastIndexOf(value, start, start + 1);
}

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

int32_t List::BinarySearch(const Value& value) const {
    int32_t lo = 0;
    int32_t hi = Count() - 1;
    while (lo <= hi) {
        int32_t mid = lo + ((hi - lo) >> 1);
        int c = Value::Compare(items_[static_cast<size_t>(mid)], value);
        if (c == 0)
            return mid;
        if (c < 0)
            lo = mid + 1;
        else
            hi = mid - 1;
    }
    return ~lo;
}

void List::CopyTo(int32_t index, Array& array, int32_t arrayIndex, int32_t count) const {
    ContainerChecks::Range(index, count, Count());
    array.CopyFrom(items_, index, arrayIndex, count);
}

ArrayPtr List::ToArray() const {
    return Array::FromValues(ElementType(), items_);
}

ListEnumerator List::GetEnumerator() const {
    return ListEnumerator(std::static_pointer_cast<const List>(shared_from_this()));
}

} // namespace Runtime
