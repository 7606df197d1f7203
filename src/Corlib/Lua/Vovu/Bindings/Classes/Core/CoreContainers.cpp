/*
 * Checks containers and types that come from scripts before the bindings use them, and turns a
 * mismatch into a runtime exception.
 */
#include "Corlib/Lua/Vovu/Bindings/Classes/Core/CoreContainers.h"

#include "Runtime/Exception.h"

#include <variant>

namespace Core {

namespace {

[[noreturn]] void ThrowInvalidCast() {
    throw Runtime::Exception("Specified cast is not valid.", Runtime::ExceptionKind::InvalidCast);
}

} // namespace

Runtime::Array& CoreContainers::ArrayOf(const Runtime::ArrayPtr& array, const Runtime::Type& elementType) {
    Runtime::Array& checked = Runtime::CheckNotNull(array);
    // Types are compared by address, so the match is exact: an array of a derived element type is
    // refused too.
    if (&checked.ElementType() != &elementType)
        ThrowInvalidCast();
    return checked;
}

// Follows the same order as ArrayOf: null first, then the element type.
Runtime::List& CoreContainers::ListOf(const Runtime::ListPtr& list, const Runtime::Type& elementType) {
    Runtime::List& checked = Runtime::CheckNotNull(list);
    if (&checked.ElementType() != &elementType)
        ThrowInvalidCast();
    return checked;
}

std::vector<const Runtime::Type*> CoreContainers::Types(const Runtime::ArrayPtr& array) {
    Runtime::Array& checked = ArrayOf(array, Runtime::TypeOf<Runtime::Type>());
    std::vector<const Runtime::Type*> types;
    for (const Runtime::Value& value : checked.Items()) {
        // An element that holds something other than a type gives null here, and TypeArg then
        // throws, so one bad element fails the whole call. An empty array gives an empty vector.
        const auto* type = std::get_if<const Runtime::Type*>(&value.Data());
        types.push_back(&TypeArg(type ? *type : nullptr));
    }
    return types;
}

const Runtime::Type& CoreContainers::TypeArg(const Runtime::Type* type) {
    if (type == nullptr)
        throw Runtime::Exception("Value cannot be null.\nParameter name: type",
                                 Runtime::ExceptionKind::ArgumentNull);
    return *type;
}

} // namespace Core
