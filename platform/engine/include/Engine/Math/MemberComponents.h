#pragma once

#include <cstddef>
#include <iterator>
#include <type_traits>
#include <utility>

namespace Engine {

// A value taken apart into the components its type lists as member pointers, and built back from them in
// the same order: how math values cross to scripts and to Lua text alike.
template <class T, auto& MEMBERS> struct MemberComponents {
    using Component = std::remove_cvref_t<decltype(std::declval<T&>().*MEMBERS[0])>;
    static constexpr int Count = static_cast<int>(std::size(MEMBERS));

    static T Make(const Component* components) {
        T value{};
        for (int i = 0; i < Count; ++i)
            value.*MEMBERS[i] = components[i];
        return value;
    }
    static void Components(const T& value, Component* components) {
        for (int i = 0; i < Count; ++i)
            components[i] = value.*MEMBERS[i];
    }
};

// The components a type lists itself.
template <class T> using ComponentsOf = MemberComponents<T, T::COMPONENTS>;

} // namespace Engine
