// Lua-text against a real Lua 5.4: what the writer produces loads in Lua as "return <text>" to equal tables,
// and a seeded random write-then-read round trip through our own reader preserves every value.
#include "Foundation/External/LuaFile/LuaConstructors.h"
#include "Foundation/External/LuaFile/LuaFile.h"
#include "LuaTestTypes.h"

#include "Runtime/Array.h"
#include "Runtime/Dictionary.h"
#include "Runtime/List.h"

#include <cmath>
#include <cstring>
#include <gtest/gtest.h>
#include <lua.hpp>
#include <optional>
#include <random>
#include <set>

namespace Orrin {
namespace {

using LuaTest::Fruit;
using Runtime::Value;

// Used as key, item and element type of the generated containers, so one container can mix values
// of different kinds.
const Runtime::Type& ObjectType() {
    return Runtime::Object::StaticType();
}

// Each constructor form becomes a table {__ctor = name, components...}; enumeration members become their
// text.
constexpr const char* PRELUDE = R"(
for _, name in ipairs({"Color", "Color32", "Rect", "Bounds", "Plane", "Ray", "Ray2D", "Vector2", "Vector3",
                       "Vector4", "Quaternion", "Matrix4"}) do
    _G[name] = function(...) return {__ctor = name, ...} end
end
Fruit = {Apple = "Fruit.Apple", Pear = "Fruit.Pear", Plum = "Fruit.Plum"}
)";

// Owns one Lua state in which the constructor names and the Fruit table are already defined, so
// that text using them can be run. The state is closed with the object, which is why copying is
// deleted: two owners would close it twice.
class Lua {
public:
    Lua() : L_(luaL_newstate()) {
        // The libraries must be open before PRELUDE runs, because it calls ipairs and writes to
        // _G.
        luaL_openlibs(L_);
        if (luaL_dostring(L_, PRELUDE) != LUA_OK)
            ADD_FAILURE() << lua_tostring(L_, -1);
    }
    ~Lua() { lua_close(L_); }
    Lua(const Lua&) = delete;
    Lua& operator=(const Lua&) = delete;

    // Leaves the value of the text on the stack.
    ::testing::AssertionResult Load(const std::string& text) {
        // Clearing the stack puts the new value at index 1 and keeps results from piling up over
        // hundreds of loads.
        lua_settop(L_, 0);
        std::string chunk = "return " + text;
        // The chunk is called only if it compiled. Whichever step fails leaves its error message
        // on top of the stack, where the failure text picks it up.
        if (luaL_loadbuffer(L_, chunk.data(), chunk.size(), "=text") != LUA_OK ||
            lua_pcall(L_, 0, 1, 0) != LUA_OK)
            return ::testing::AssertionFailure() << "Lua refused the text: " << lua_tostring(L_, -1) << "\n"
                                                 << text;
        return ::testing::AssertionSuccess();
    }

    lua_State* State() const noexcept { return L_; }

private:
    lua_State* L_;
};

// Compares a box holding a T with the table that PRELUDE's constructor built for it. If the box
// holds another type it returns false before touching the stack or `handled`, so the caller can
// simply try the next type.
template <class T> bool ComponentsMatch(lua_State* L, int index, const Runtime::Box& box, bool& handled) {
    const T* value = box.TryGet<T>();
    if (!value)
        return false;
    handled = true;
    using Traits = LuaConstructor<T>;
    typename Traits::Component components[Traits::Count];
    Traits::Components(*value, components);
    lua_getfield(L, index, "__ctor");
    // The name is checked first, because types with the same number of components, such as Color
    // and Rect, would otherwise be confused.
    bool same = lua_isstring(L, -1) && Traits::Name == lua_tostring(L, -1);
    lua_pop(L, 1);
    // The raw length counts the entries from 1 upwards and not the string key "__ctor", so a
    // Vector3 must give exactly 3.
    if (!same || lua_rawlen(L, index) != static_cast<size_t>(Traits::Count))
        return false;
    for (int i = 0; i < Traits::Count && same; ++i) {
        lua_rawgeti(L, index, i + 1);
        double n = lua_tonumber(L, -1);
        // Lua holds the number as a double, while a component such as 0.1f was written from a
        // float. Narrowing both sides compares what the text is meant to preserve.
        same = static_cast<float>(n) == static_cast<float>(components[i]);
        lua_pop(L, 1);
    }
    return same;
}

// Tries the constructor types in turn and stops at the first full match. A box has one type, so at
// most one call gets as far as comparing components; a type outside this list never matches.
bool BoxMatches(lua_State* L, int index, const Runtime::Box& box) {
    bool handled = false;
    bool same = ComponentsMatch<Engine::Color>(L, index, box, handled) ||
                ComponentsMatch<Engine::Color32>(L, index, box, handled) ||
                ComponentsMatch<Engine::Rect>(L, index, box, handled) ||
                ComponentsMatch<Engine::Bounds>(L, index, box, handled) ||
                ComponentsMatch<Engine::Plane>(L, index, box, handled) ||
                ComponentsMatch<Engine::Ray>(L, index, box, handled) ||
                ComponentsMatch<Engine::Ray2D>(L, index, box, handled) ||
                ComponentsMatch<Engine::Vector2>(L, index, box, handled) ||
                ComponentsMatch<Engine::Vector3>(L, index, box, handled) ||
                ComponentsMatch<Engine::Vector4>(L, index, box, handled) ||
                ComponentsMatch<Engine::Quaternion>(L, index, box, handled) ||
                ComponentsMatch<Engine::Matrix4x4>(L, index, box, handled);
    return same && handled;
}

// Gives the same text that PRELUDE assigns to the member, for example "Fruit.Pear". The value must
// be a named member, since the lookup result is dereferenced without a test.
std::string EnumText(const Runtime::EnumValue& e) {
    return e.type->Name() + "." + e.type->FindEnumMember(e.value)->name;
}

// Pushes a key in the form it has inside the loaded table, with enumeration members as their text.
// Lua turns a float key with a whole value into an integer, so 5.0 pushed as a number still finds
// the entry stored under 5.
void PushKey(lua_State* L, const Value& key) {
    const auto& data = key.Data();
    if (auto* s = std::get_if<std::string>(&data))
        lua_pushlstring(L, s->data(), s->size());
    else if (auto* b = std::get_if<bool>(&data))
        lua_pushboolean(L, *b);
    else if (auto* e = std::get_if<Runtime::EnumValue>(&data))
        lua_pushstring(L, EnumText(*e).c_str());
    else if (auto* i = std::get_if<int32_t>(&data))
        lua_pushinteger(L, *i);
    else
        lua_pushnumber(L, key.As<double>());
}

// Gives the value as a double, or nothing if it is not a number. In C++ bool and char16_t are
// arithmetic too, so they are excluded by name; otherwise true would match 1.
std::optional<double> NumberOf(const Value& v) {
    std::optional<double> result;
    std::visit(
        [&](const auto& x) {
            using X = std::decay_t<decltype(x)>;
            if constexpr (std::is_arithmetic_v<X> && !std::is_same_v<X, bool> && !std::is_same_v<X, char16_t>)
                result = static_cast<double>(x);
        },
        v.Data());
    return result;
}

// Whether the Lua value at `index` equals `v`.
bool LuaMatches(lua_State* L, int index, const Value& v) {
    // The recursion below pushes onto the stack, so a relative index such as -1 would soon point
    // at another value.
    index = lua_absindex(L, index);
    const auto& data = v.Data();
    if (v.IsNull())
        return lua_isnil(L, index);
    if (auto* b = std::get_if<bool>(&data))
        return lua_isboolean(L, index) && lua_toboolean(L, index) == *b;
    // Floats must be handled before NumberOf, which would compare as doubles. The text of 0.1f
    // need only lead back to the same float, not to its exact double value.
    if (auto* f = std::get_if<float>(&data))
        return lua_type(L, index) == LUA_TNUMBER && static_cast<float>(lua_tonumber(L, index)) == *f;
    // lua_type is used because lua_isnumber would also accept a string such as "5".
    if (auto n = NumberOf(v))
        return lua_type(L, index) == LUA_TNUMBER && lua_tonumber(L, index) == *n;
    // Lua has no character type, so the expected string is found by writing the character and
    // reading it back with our own reader, and then compared like other strings.
    if (auto* c = std::get_if<char16_t>(&data))
        return LuaMatches(L, index, Value(LuaFile::LoadFrom<std::string>(LuaFile::SaveTo(*c))));
    if (auto* s = std::get_if<std::string>(&data)) {
        size_t length = 0;
        // The type is tested first because lua_tolstring would turn a number into a string in
        // place. The length is needed for strings with a NUL inside.
        const char* text = lua_type(L, index) == LUA_TSTRING ? lua_tolstring(L, index, &length) : nullptr;
        return text && std::string_view(text, length) == *s;
    }
    if (auto* e = std::get_if<Runtime::EnumValue>(&data))
        return lua_type(L, index) == LUA_TSTRING && EnumText(*e) == lua_tostring(L, index);
    if (auto* box = std::get_if<Runtime::Box>(&data))
        return lua_istable(L, index) && BoxMatches(L, index, *box);
    if (!lua_istable(L, index))
        return false;
    if (auto map = v.Is<Runtime::DictionaryPtr>() ? v.As<Runtime::DictionaryPtr>() : nullptr) {
        int count = 0;
        lua_pushnil(L);
        // lua_next needs the previous key on the stack, so only the item is popped. Lua then
        // removes the last key itself when the loop ends.
        while (lua_next(L, index) != 0) {
            ++count;
            lua_pop(L, 1);
        }
        // With equal counts, finding each of the map's keys with an equal item also shows that the
        // Lua table has no extra entries.
        bool same = count == map->Count();
        map->ForEach([&](const Value& key, const Value& item) {
            if (!same)
                return;
            PushKey(L, key);
            // The key is replaced by its item, so a single pop restores the stack.
            lua_gettable(L, index);
            same = LuaMatches(L, -1, item);
            lua_pop(L, 1);
        });
        return same;
    }
    std::vector<Value> items;
    if (auto list = v.Is<Runtime::ListPtr>() ? v.As<Runtime::ListPtr>() : nullptr)
        items = list->Items();
    else if (auto array = v.Is<Runtime::ArrayPtr>() ? v.As<Runtime::ArrayPtr>() : nullptr)
        for (int32_t i = 0; i < array->Length(); ++i)
            items.push_back(array->Get(i));
    else
        return false;
    // The raw length is reliable only without nil entries, which is one reason the values compared
    // here are generated without them.
    if (lua_rawlen(L, index) != items.size())
        return false;
    for (size_t i = 0; i < items.size(); ++i) {
        lua_rawgeti(L, index, static_cast<lua_Integer>(i + 1));
        bool same = LuaMatches(L, -1, items[i]);
        lua_pop(L, 1);
        if (!same)
            return false;
    }
    return true;
}

// Random values of every kind the writer takes. Lua drops nil entries of tables, so values meant for Lua hold
// none inside containers.
class Generator {
public:
    // A fixed seed makes a failing case repeatable. All choices draw from the same sequence, so
    // adding or removing one draw changes every value after it.
    Generator(uint32_t seed, bool nilInContainers) : rng_(seed), nilInContainers_(nilInContainers) {}

    Value Any(int depth) {
        // The two container kinds are offered only while depth is above 0, which ends the
        // recursion. Starting from Map(3), containers can nest four deep; the items of the
        // innermost, made with depth 0, are all simple values.
        int kinds = depth > 0 ? 14 : 12;
        switch (Pick(kinds)) {
        case 0:
            return Value(Pick(2) == 1);
        case 1:
            return Value(static_cast<int32_t>(rng_()));
        case 2:
            return Value(static_cast<uint8_t>(rng_()));
        case 3:
            // The 64-bit value stays within int32: the lexer refuses a plain 2147483648, and
            // numbers are read back as doubles, which hold this range exactly.
            return Value(static_cast<int64_t>(static_cast<int32_t>(rng_())));
        case 4:
            return Value(Float());
        case 5:
            return Value(Double());
        case 6:
        case 7:
            return Value(String());
        case 8:
            // The range is 0x20 to 0xD01F, which stays below the surrogates at 0xD800; one of
            // those alone is not a character.
            return Value(static_cast<char16_t>(0x20 + Pick(0xD000)));
        case 9:
            return Value::From(std::array{Fruit::Apple, Fruit::Pear, Fruit::Plum}[Pick(3)]);
        case 10:
            return Math();
        case 11:
            return Value(Double());
        case 12:
            return Map(depth - 1);
        default:
            return Pick(2) ? List(depth - 1) : Array(depth - 1);
        }
    }

    Value Top() { return Pick(2) ? Map(3) : List(3); }

private:
    // Returns 0 to n - 1; n must be above zero.
    int Pick(int n) { return static_cast<int>(rng_() % static_cast<uint32_t>(n)); }

    // Random bits reach the whole exponent range, including tiny and huge values. Infinities and
    // NaN are drawn again, as NaN would not equal itself. About a third of the results are plain
    // eighths instead, such as 125 / 8 = 15.625.
    float Float() {
        for (;;) {
            uint32_t bits = rng_();
            float f;
            std::memcpy(&f, &bits, sizeof f);
            if (std::isfinite(f))
                return Pick(3) == 0 ? static_cast<float>(Pick(1000)) / 8 : f;
        }
    }

    double Double() {
        for (;;) {
            // The generator gives 32 bits at a time, so a double needs two draws.
            uint64_t bits = (static_cast<uint64_t>(rng_()) << 32) | rng_();
            double d;
            std::memcpy(&d, &bits, sizeof d);
            if (std::isfinite(d))
                return Pick(3) == 0 ? static_cast<double>(Pick(100000)) / 1000 : d;
        }
    }

    std::string String() {
        // The fragments are ones that escaping can get wrong, alone or joined. "\\065" is a
        // backslash and three digits, which would read back as "A" if the backslash were not
        // escaped. "\xff" is not valid UTF-8, and the NUL needs the counted constructor because a
        // literal would give an empty string.
        static const std::string fragments[] = {
            "a",  "Z", " ",  "\"", "'",  "\\",    "\n",  "\r", "\t", "\x01", "\x7f", std::string(1, '\0'),
            "中", "é", "]]", "--", "[[", "\\065", "\xff"};
        std::string s;
        int n = Pick(8);
        for (int i = 0; i < n; ++i)
            s += fragments[Pick(static_cast<int>(std::size(fragments)))];
        return s;
    }

    // Sixteenths from -62.5 to 62.5 are exact in a float, so rounding cannot hide or cause a
    // mismatch.
    float Component() { return static_cast<float>(Pick(2001) - 1000) / 16; }

    Value Math() {
        switch (Pick(12)) {
        case 0:
            return Value::From(Engine::Color{Component(), Component(), Component(), Component()});
        case 1:
            return Value::From(Engine::Color32{static_cast<uint8_t>(rng_()), static_cast<uint8_t>(rng_()),
                                               static_cast<uint8_t>(rng_()), static_cast<uint8_t>(rng_())});
        case 2:
            return Value::From(Engine::Rect{Component(), Component(), Component(), Component()});
        case 3:
            return Value::From(Engine::Bounds({Component(), Component(), Component()}, {4, 8, 0.5f}));
        case 4:
            // Plane normals and ray directions are longer than 1 but lie along one axis, so
            // scaling them to unit length gives exact components.
            return Value::From(Engine::Plane({0, 0, 4}, Component()));
        case 5:
            return Value::From(Engine::Ray({Component(), Component(), Component()}, {0, -3, 0}));
        case 6:
            return Value::From(Engine::Ray2D({Component(), Component()}, {5, 0}));
        case 7:
            return Value::From(Engine::Vector2{Component(), Component()});
        case 8:
            return Value::From(Engine::Vector3{Component(), Component(), Component()});
        case 9:
            return Value::From(Engine::Vector4{Component(), Component(), Component(), Component()});
        case 10:
            return Value::From(Engine::Quaternion{Component(), Component(), Component(), Component()});
        default: {
            Engine::Matrix4x4 m;
            for (int i = 0; i < 16; ++i)
                m(i / 4, i % 4) = Component();
            return Value::From(m);
        }
        }
    }

    Value Item(int depth) {
        // About one item in ten is null when allowed. With the flag off, Pick is not called, so no
        // draw is used up.
        if (nilInContainers_ && Pick(10) == 0)
            return Value();
        return Any(depth);
    }

    // Keys are never null. Whole numbers and quarters overlap on purpose-built ground: 5 can come
    // up as an int and as 20 / 4 = 5.0, which Map has to sort out.
    Value Key() {
        switch (Pick(4)) {
        case 0:
            return Value(static_cast<int32_t>(Pick(50) - 10));
        case 1:
            return Value(static_cast<double>(Pick(400)) / 4);
        case 2:
            return Value(Pick(2) == 1);
        default:
            return Value(String());
        }
    }

    Value Map(int depth) {
        auto map = Runtime::Dictionary::Create(ObjectType(), ObjectType());
        int n = Pick(6);
        // Holds the written form of the keys used so far. A repeated key is skipped, so the map
        // may end up with fewer than n entries.
        std::set<std::string> texts;
        for (int i = 0; i < n; ++i) {
            Value key = Key();
            // 5 and 5.0 are one key in Lua-text; keep one of them.
            if (!texts.insert(LuaFile::SaveTo(key)).second)
                continue;
            map->Set(key, Item(depth));
        }
        return Value(map);
    }

    Value List(int depth) {
        auto list = Runtime::List::Create(ObjectType());
        int n = Pick(6);
        for (int i = 0; i < n; ++i)
            list->Add(Item(depth));
        return Value(list);
    }

    Value Array(int depth) {
        std::vector<Value> items;
        int n = Pick(6);
        for (int i = 0; i < n; ++i)
            items.push_back(Item(depth));
        return Value(Runtime::Array::FromValues(ObjectType(), std::move(items)));
    }

    std::mt19937 rng_;
    bool nilInContainers_;
};

TEST(LuaPeer, WriterOutputLoadsInLuaToEqualTables) {
    LuaTextReader::RegisterEnum<Fruit>();
    Lua lua;
    // Null items are switched off because Lua would drop them, and the entry counts would then
    // differ.
    Generator generator(20261226, false);
    for (int i = 0; i < 300; ++i) {
        Value value = generator.Top();
        std::string text = LuaFile::SaveTo(value);
        ASSERT_TRUE(lua.Load(text));
        ASSERT_TRUE(LuaMatches(lua.State(), -1, value)) << "case " << i << ":\n" << text;
    }
}

TEST(LuaPeer, RecordsAndMathLoadInLua) {
    LuaTest::Item item;
    item.id = -3;
    item.name = "line\none \"q\"";
    item.weight = 0.1f;
    item.counts = {1, 2};
    item.prices = {{"x", 1e-7}};
    item.fruit = Fruit::Pear;
    Lua lua;
    ASSERT_TRUE(lua.Load(LuaFile::SaveTo(item)));
    lua_State* L = lua.State();
    // Each field is pushed and left there, so the record is addressed as index 1 while -1 is the
    // field just read.
    lua_getfield(L, 1, "id");
    EXPECT_EQ(lua_tointeger(L, -1), -3);
    lua_getfield(L, 1, "name");
    EXPECT_STREQ(lua_tostring(L, -1), "line\none \"q\"");
    lua_getfield(L, 1, "weight");
    EXPECT_EQ(static_cast<float>(lua_tonumber(L, -1)), 0.1f);
    lua_getfield(L, 1, "fruit");
    EXPECT_STREQ(lua_tostring(L, -1), "Fruit.Pear");
    lua_getfield(L, 1, "prices");
    lua_getfield(L, -1, "x");
    EXPECT_EQ(lua_tonumber(L, -1), 1e-7);
}

// Our reader gives numbers back as doubles, characters as strings and empty tables as maps; everything else
// comes back as it was written. A ray or plane is normalised again on reading, which may move the last bit.
bool SameValue(const Value& original, const Value& back);

// "{}" does not tell a list from a map, so an empty sequence is expected back as an empty map. A
// filled one is expected as an array, whether it was written from a list or an array.
bool SameItems(const std::vector<Value>& items, const Value& back) {
    if (items.empty()) {
        auto map = back.Is<Runtime::DictionaryPtr>() ? back.As<Runtime::DictionaryPtr>() : nullptr;
        return map && map->Count() == 0;
    }
    auto array = back.Is<Runtime::ArrayPtr>() ? back.As<Runtime::ArrayPtr>() : nullptr;
    if (!array || array->Length() != static_cast<int32_t>(items.size()))
        return false;
    for (size_t i = 0; i < items.size(); ++i) {
        if (!SameValue(items[i], array->Get(static_cast<int32_t>(i))))
            return false;
    }
    return true;
}

bool NearlySameBox(const Runtime::Box& a, const Value& back) {
    if (!back.Is<Runtime::Box>() && !std::holds_alternative<Runtime::Box>(back.Data()))
        return false;
    const auto& b = std::get<Runtime::Box>(back.Data());
    // Exact equality is tried first. The tolerance below covers only a ray's direction and a
    // plane's normal; origin and distance must still match exactly.
    if (a.Equals(b))
        return true;
    auto close = [](const Engine::Vector3& x, const Engine::Vector3& y) {
        // Near 1, neighbouring floats are about 1.2e-7 apart, so 1e-6 allows roughly eight steps.
        return std::abs(x.x - y.x) < 1e-6f && std::abs(x.y - y.y) < 1e-6f && std::abs(x.z - y.z) < 1e-6f;
    };
    if (auto* ray = a.TryGet<Engine::Ray>(); ray && b.TryGet<Engine::Ray>())
        return ray->get_origin() == b.TryGet<Engine::Ray>()->get_origin() &&
               close(ray->get_direction(), b.TryGet<Engine::Ray>()->get_direction());
    if (auto* plane = a.TryGet<Engine::Plane>(); plane && b.TryGet<Engine::Plane>())
        return plane->distance == b.TryGet<Engine::Plane>()->distance &&
               close(plane->normal, b.TryGet<Engine::Plane>()->normal);
    return false;
}

// Mirrors LuaMatches for our own reader, and again floats and characters must come before the
// general number test. Null, bool, string and enumeration values fall through to Equals at the
// end.
bool SameValue(const Value& original, const Value& back) {
    const auto& data = original.Data();
    if (auto* f = std::get_if<float>(&data))
        return back.Is<double>() && static_cast<float>(back.As<double>()) == *f;
    if (auto* c = std::get_if<char16_t>(&data))
        return back.Is<std::string>() &&
               back.As<std::string>() == LuaFile::LoadFrom<std::string>(LuaFile::SaveTo(*c));
    if (auto n = NumberOf(original))
        return back.Is<double>() && back.As<double>() == *n;
    if (auto* box = std::get_if<Runtime::Box>(&data))
        return NearlySameBox(*box, back);
    if (auto map = original.Is<Runtime::DictionaryPtr>() ? original.As<Runtime::DictionaryPtr>() : nullptr) {
        auto other = back.Is<Runtime::DictionaryPtr>() ? back.As<Runtime::DictionaryPtr>() : nullptr;
        if (!other || other->Count() != map->Count())
            return false;
        bool same = true;
        map->ForEach([&](const Value& key, const Value& item) {
            auto n = NumberOf(key);
            // Numeric keys come back as doubles, so an int key 5 has to be looked up as 5.0.
            const Value* found = other->Find(n ? Value(*n) : key);
            same = same && found && SameValue(item, *found);
        });
        return same;
    }
    if (auto list = original.Is<Runtime::ListPtr>() ? original.As<Runtime::ListPtr>() : nullptr)
        return SameItems(list->Items(), back);
    if (auto array = original.Is<Runtime::ArrayPtr>() ? original.As<Runtime::ArrayPtr>() : nullptr) {
        std::vector<Value> items;
        for (int32_t i = 0; i < array->Length(); ++i)
            items.push_back(array->Get(i));
        return SameItems(items, back);
    }
    return original.Equals(back);
}

TEST(LuaPeer, RandomWriteThenReadPreservesEveryValue) {
    // The reader needs Fruit registered to turn "Fruit.Pear" back into an enumeration value. Doing
    // it here lets this test run alone.
    LuaTextReader::RegisterEnum<Fruit>();
    // Null items are allowed here, so our reader has to keep them: a dropped one would change the
    // count.
    Generator generator(7, true);
    for (int i = 0; i < 500; ++i) {
        Value value = generator.Top();
        std::string text = LuaFile::SaveTo(value);
        Value back = LuaFile::LoadFrom(text);
        ASSERT_TRUE(SameValue(value, back)) << "case " << i << ":\n" << text;
        // The value read must itself be writable. The two texts are not compared, as numbers may
        // have changed type on the way.
        EXPECT_EQ(LuaFile::SaveTo(back).size() > 0, true);
    }
}

} // namespace
} // namespace Orrin
