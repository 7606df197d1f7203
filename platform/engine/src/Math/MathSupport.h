#pragma once

#include "Runtime/Exception.h"

#include <cstddef>
#include <cstdio>
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>

namespace Engine::MathSupport {

// Fixed-point text as the engine prints its values; -0 prints as 0 so that texts compare stably.
inline std::string Fixed(float v, int decimals) {
    char buffer[64];
    double d = v == 0.0f ? 0.0 : static_cast<double>(v);
    std::snprintf(buffer, sizeof buffer, "%.*f", decimals, d);
    return buffer;
}

template <class T> size_t Hash(std::initializer_list<T> values) {
    size_t h = 0;
    for (T v : values)
        h = h * 31 + std::hash<T>{}(v);
    return h;
}

[[noreturn]] inline void ThrowBadIndex(std::string_view type) {
    throw Runtime::Exception("Invalid " + std::string(type) + " index!",
                             Runtime::ExceptionKind::IndexOutOfRange);
}

// The component at `index` of a value whose type lists its components as member pointers; an index outside
// the list raises the type's index exception.
template <class T, class Member, size_t N>
auto& Component(T& value, const Member (&members)[N], int index, std::string_view type) {
    if (index < 0 || static_cast<size_t>(index) >= N)
        ThrowBadIndex(type);
    return value.*members[index];
}

} // namespace Engine::MathSupport
