/*
 * Implements an array of Value elements that carries its element type at run time. Both factories
 * reject an open generic element type and build the array under the descriptor from Type::ArrayOf.
 * Set and CopyFrom check new values against the element type before storing them, and searches and
 * copies validate their whole range before they touch an element.
 */
#include "Runtime/Array.h"

#include "ContainerChecks.h"
#include "SortedSearch.h"

namespace Runtime {

Array::Array(Token, const Type& arrayType, std::vector<Value> items)
    : type_(&arrayType), items_(std::move(items)) {}

namespace {

void CheckClosed(const Type& elementType) {
    if (elementType.IsGenericTypeDefinition())
        throw Exception("Cannot create arrays of open type.", ExceptionKind::NotSupported);
}

} // namespace

ArrayPtr Array::Create(const Type& elementType, int32_t length) {
    CheckClosed(elementType);
    ContainerChecks::NonNegative(length, "length");
    // Each element starts as the type's default, such as zero or null. The length is checked first
    // because the cast would turn a negative one into a huge size.
    std::vector<Value> items(static_cast<size_t>(length), Value::Default(elementType));
    return std::make_shared<Array>(Token{}, Type::ArrayOf(elementType), std::move(items));
}

ArrayPtr Array::FromValues(const Type& elementType, std::vector<Value> values) {
    CheckClosed(elementType);
    for (const auto& v : values)
        v.CheckInstanceOf(elementType);
    return std::make_shared<Array>(Token{}, Type::ArrayOf(elementType), std::move(values));
}

namespace {

[[noreturn]] void ThrowIndexOutOfRange() {
    throw Exception("Index was outside the bounds of the array.", ExceptionKind::IndexOutOfRange);
}

} // namespace

const Value& Array::Get(int32_t index) const {
    if (index < 0 || index >= Length())
        ThrowIndexOutOfRange();
    return items_[static_cast<size_t>(index)];
}

void Array::Set(int32_t index, Value value) {
    if (index < 0 || index >= Length())
        ThrowIndexOutOfRange();
    value.CheckInstanceOf(ElementType());
    items_[static_cast<size_t>(index)] = std::move(value);
}

int32_t Array::IndexOf(const Value& value, int32_t start, int32_t count) const {
    // A start equal to the length passes with a count of 0, so searching an empty array from 0
    // gives -1.
    ContainerChecks::SearchRange(start, count, Length());
    for (int32_t i = start; i < start + count; ++i) {
        if (items_[static_cast<size_t>(i)].Equals(value))
            return i;
    }
    return -1;
}

int32_t Array::LastIndexOf(const Value& value, int32_t start, int32_t count) const {
    // An empty array has no valid start, so the range check below would raise even for 0.
    if (Length() == 0)
        return -1;
    ContainerChecks::BackwardSearchRange(start, count, Length());
    // Start 4 with count 3 looks at 4, 3 and 2. Count is at most start + 1, so i never indexes
    // below 0.
    for (int32_t i = start; i > start - count; --i) {
        if (items_[static_cast<size_t>(i)].Equals(value))
            return i;
    }
    return -1;
}

int32_t Array::BinarySearch(int32_t index, int32_t length, const Value& value) const {
    ContainerChecks::Range(index, length, Length());
    return SortedSearch(items_, index, length, value);
}

void Array::CopyFrom(const std::vector<Value>& source, int32_t sourceIndex, int32_t destinationIndex,
                     int32_t count) {
    ContainerChecks::Range(sourceIndex, count, static_cast<int32_t>(source.size()));
    ContainerChecks::Range(destinationIndex, count, Length());
    // Every element is checked before the first is written, so a failed copy leaves the array as it was.
    for (int32_t i = 0; i < count; ++i)
        source[static_cast<size_t>(sourceIndex + i)].CheckInstanceOf(ElementType());
    for (int32_t i = 0; i < count; ++i)
        items_[static_cast<size_t>(destinationIndex + i)] = source[static_cast<size_t>(sourceIndex + i)];
}

} // namespace Runtime
