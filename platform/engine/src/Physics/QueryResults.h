#pragma once

#include "Runtime/Array.h"
#include "Runtime/Exception.h"
#include "Runtime/Type.h"
#include "Runtime/Value.h"

#include <algorithm>
#include <memory>
#include <type_traits>
#include <vector>

namespace Engine {

// The caller's array of a query that writes into it ("NonAlloc"): present, and of the element type the
// query writes.
inline Runtime::Array& QueryResults(const Runtime::ArrayPtr& results, const Runtime::Type& elementType) {
    if (!results)
        throw Runtime::Exception("Value cannot be null.\nParameter name: results",
                                 Runtime::ExceptionKind::ArgumentNull);
    if (&results->ElementType() != &elementType)
        throw Runtime::Exception("Specified cast is not valid.", Runtime::ExceptionKind::InvalidCast);
    return *results;
}

// Writes as many of `found` (hits, or colliders) as the array holds, from its start; the count written.
template <class T> int WriteQueryResults(const std::vector<T>& found, Runtime::Array& array) {
    const int n = std::min(static_cast<int>(found.size()), array.Length());
    for (int i = 0; i < n; ++i) {
        const T& item = found[static_cast<size_t>(i)];
        if constexpr (requires { typename T::element_type; })
            array.Set(i, Runtime::Value(std::static_pointer_cast<Runtime::Object>(item)));
        else
            array.Set(i, Runtime::Value::From(item));
    }
    return n;
}

} // namespace Engine
