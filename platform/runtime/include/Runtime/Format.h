#pragma once

#include "Runtime/Type.h"

#include <charconv>
#include <concepts>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>

namespace Runtime {

class Object;

// How one argument of Format is written. Booleans print "True"/"False", floating values in their
// shortest round-trip form, objects through ToString(), null pointers as "".
inline std::string ToText(std::string_view s) {
    return std::string(s);
}
inline std::string ToText(const char* s) {
    return s ? std::string(s) : std::string();
}
inline std::string ToText(const std::string& s) {
    return s;
}
inline std::string ToText(bool b) {
    return b ? "True" : "False";
}
std::string ToText(char16_t c);
std::string ToText(double d);
inline std::string ToText(float f) {
    return ToText(static_cast<double>(f));
}

template <std::integral T>
requires(!std::same_as<T, bool> && !std::same_as<T, char16_t> && !std::same_as<T, char>) std::string
    ToText(T value) {
    char buffer[24];
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, end);
}

inline std::string ToText(char c) {
    return std::string(1, c);
}

// An enumeration with a declared descriptor prints its member's name, any other its number.
template <class T>
requires std::is_enum_v<T> std::string ToText(T value) {
    if constexpr (requires { TypeDescriptor<T>::DECLARED; })
        return TypeOf<T>().EnumText(static_cast<int64_t>(value));
    else
        return ToText(static_cast<std::underlying_type_t<T>>(value));
}

template <class T>
requires requires(const T& t) {
    { t.ToString() } -> std::convertible_to<std::string>;
}
std::string ToText(const T& value) {
    return value.ToString();
}

template <class T> std::string ToText(const std::shared_ptr<T>& p) {
    return p ? ToText(*p) : std::string();
}

template <class T>
requires requires(const T& t) {
    ToText(t);
}
std::string ToText(const T* p) {
    return p ? ToText(*p) : std::string();
}

// Replaces "{N}" by the text of argument N and "{{", "}}" by single braces. A placeholder that names a
// missing argument, or a lone brace, raises a format exception.
std::string FormatArgs(std::string_view format, const std::string* args, size_t count);

template <class... Args> std::string Format(std::string_view format, const Args&... args) {
    if constexpr (sizeof...(Args) == 0) {
        return FormatArgs(format, nullptr, 0);
    } else {
        const std::string texts[] = {ToText(args)...};
        return FormatArgs(format, texts, sizeof...(Args));
    }
}

} // namespace Runtime
