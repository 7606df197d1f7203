/*
 * Sample types shared by the reader and writer tests: an enumeration with gaps, a record that
 * inherits a field, and a record without fields. The LuaRecord specializations tie each Lua key to
 * a member pointer, and equality lets tests compare whole records.
 */
#pragma once

#include "Foundation/External/LuaFile/LuaRecord.h"
#include "Runtime/Type.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace Orrin::LuaTest {

// The gaps leave numbers without a name, such as 5.
enum class Fruit : int32_t { Apple = 0, Pear = 2, Plum = 7 };

struct Base {
    int32_t id = 0;
    bool operator==(const Base&) const = default;
};

struct Item : Base {
    std::string name;
    float weight = 0;
    std::vector<int32_t> counts;
    std::map<std::string, double> prices;
    Fruit fruit = Fruit::Apple;
    bool operator==(const Item&) const = default;
};

struct Empty {
    bool operator==(const Empty&) const = default;
};

} // namespace Orrin::LuaTest

ORRIN_DECLARE_TYPE(Orrin::LuaTest::Fruit);

template <> struct Orrin::LuaRecord<Orrin::LuaTest::Item> {
    static constexpr std::string_view Name = "Orrin.LuaTest.Item";
    // Fields are written in this order, so the inherited id comes last.
    static constexpr auto Fields = std::make_tuple(
        MakeLuaField("name", &LuaTest::Item::name), MakeLuaField("weight", &LuaTest::Item::weight),
        MakeLuaField("counts", &LuaTest::Item::counts), MakeLuaField("prices", &LuaTest::Item::prices),
        MakeLuaField("fruit", &LuaTest::Item::fruit), MakeLuaField("id", &LuaTest::Base::id));
};

template <> struct Orrin::LuaRecord<Orrin::LuaTest::Empty> {
    static constexpr std::string_view Name = "Orrin.LuaTest.Empty";
    static constexpr auto Fields = std::make_tuple();
};
