#pragma once

#include "Runtime/Exception.h"
#include "Runtime/Format.h"
#include "Runtime/Type.h"

#include <cstdint>
#include <string>
#include <string_view>

// The argument checks that arrays, lists and dictionaries share, with the texts the scripts' runtime
// reports for them.
namespace Runtime::ContainerChecks {

[[noreturn]] inline void ThrowOutOfRange(std::string_view parameter, std::string_view text) {
    throw Exception(std::string(text) + "\nParameter name: " + std::string(parameter),
                    ExceptionKind::ArgumentOutOfRange);
}

inline void NonNegative(int32_t value, std::string_view parameter) {
    if (value < 0)
        ThrowOutOfRange(parameter, "Non-negative number required.");
}

// `index` and `count` must be non-negative and the range must end inside `size` elements.
inline void Range(int32_t index, int32_t count, int32_t size) {
    NonNegative(index, "index");
    NonNegative(count, "count");
    if (size - index < count)
        throw Exception("Offset and length were out of bounds for the array or count is greater than the "
                        "number of elements from index to the end of the source collection.",
                        ExceptionKind::Argument);
}

// The forward search range of IndexOf.
inline void SearchRange(int32_t start, int32_t count, int32_t size) {
    if (start < 0 || start > size)
        ThrowOutOfRange("startIndex",
                        "Index was out of range. Must be non-negative and less than the size of "
                        "the collection.");
    if (count < 0 || count > size - start)
        ThrowOutOfRange("count", "Count must be positive and count must refer to a location within the "
                                 "string/array/collection.");
}

// The backward search range of LastIndexOf; callers return -1 for an empty container first.
inline void BackwardSearchRange(int32_t start, int32_t count, int32_t size) {
    if (start < 0 || start >= size)
        ThrowOutOfRange("startIndex",
                        "Index was out of range. Must be non-negative and less than the size of "
                        "the collection.");
    if (count < 0 || count > start + 1)
        ThrowOutOfRange("count", "Count must be positive and count must refer to a location within the "
                                 "string/array/collection.");
}

// A container of `constructed` cannot be made from an open generic definition as its `argument`.
inline void ClosedArgument(const Type& argument, const Type& constructed) {
    if (argument.IsGenericTypeDefinition())
        throw Exception(
            Format("Cannot create an instance of {0} because Type.ContainsGenericParameters is true.",
                   constructed.Name()),
            ExceptionKind::Argument);
}

} // namespace Runtime::ContainerChecks
