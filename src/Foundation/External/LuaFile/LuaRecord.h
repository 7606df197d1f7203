#pragma once

#include <string_view>
#include <tuple>
#include <type_traits>

namespace Orrin {

// One public field of a record type as Lua-text reads and writes it: its name and where it lives.
template <class C, class M> struct LuaField {
    std::string_view name;
    M C::*member;
};

template <class C, class M> constexpr LuaField<C, M> MakeLuaField(std::string_view name, M C::*member) {
    return {name, member};
}

// A record type opts in by specialising LuaRecord with its full name and its public fields, its own first
// and then the inherited ones, each in declaration order:
//
//   template <> struct LuaRecord<Game::Item> {
//       static constexpr std::string_view Name = "Game.Item";
//       static constexpr auto Fields = std::make_tuple(MakeLuaField("id", &Game::Item::id), ...);
//   };
//
// The type must be default-constructible; fields may be any type Lua-text reads and writes.
template <class T> struct LuaRecord;

template <class T>
concept IsLuaRecord = requires {
    LuaRecord<T>::Name;
    LuaRecord<T>::Fields;
};

// std::vector-like sequences and map-like containers read and written as tables.
template <class T>
concept IsLuaMap = requires(T& t) {
    typename T::key_type;
    typename T::mapped_type;
    t.emplace(std::declval<typename T::key_type>(), std::declval<typename T::mapped_type>());
};

template <class T>
concept IsLuaSequence = !IsLuaMap<T> && !std::is_same_v<T, std::string> && requires(T & t) {
    typename T::value_type;
    t.push_back(std::declval<typename T::value_type>());
    t.begin();
};

} // namespace Orrin
