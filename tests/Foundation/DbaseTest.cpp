/*
 * Checks Dbase, an ordered map from text keys to runtime values, and how strict its typed reads
 * are. Records come from JSON, from a list of alternating keys and values, from another map or
 * from single calls to Set and Add. Get and TryGet then ask for a C++ type and either deliver it,
 * fall back to a default or raise. RaisesInvalidCast tells a type mismatch from other failures.
 */
#include "Foundation/Dbase.h"

#include "Foundation/External/Json/Json.h"
#include "Runtime/Exception.h"

#include <gtest/gtest.h>

#include <functional>

namespace Sample {
enum class Level : int32_t { Info = 0, Warning = 1, Error = 2 };
}
ORRIN_DECLARE_TYPE(Sample::Level);
// Gives the runtime the member names, which the tests below read from text such as "Warning".
ORRIN_DEFINE_ENUM_TYPE(Sample::Level, "Level", Info, Warning, Error)

using Orrin::Dbase;
using Orrin::Json;
using Runtime::Value;
using Sample::Level;

namespace {

// False means either that nothing was thrown or that the kind was different; an exception of
// another type passes through to the test.
bool RaisesInvalidCast(const std::function<void()>& read) {
    try {
        read();
    } catch (const Runtime::Exception& e) {
        return e.Kind() == Runtime::ExceptionKind::InvalidCast;
    }
    return false;
}

} // namespace

TEST(Dbase, TypedReadsOfLoadedValues) {
    auto db =
        Json::LoadFrom<Dbase>(R"({"one":1,"big":2147483648,"half":1.5,"level":"Warning","code":2,)"
                              R"("digits":"1","names":["a","b"],"mixed":[1,"a"],"map":{"k":1},"none":null})");
    ASSERT_NE(db, nullptr);
    // A missing key and a JSON null both give the default of the requested type. 2147483648 is one
    // above the int32 maximum and is therefore held as int64. An enum can be read from its name,
    // its number or its number as text.
    EXPECT_EQ(db->Get<int32_t>("one"), 1);
    EXPECT_EQ(db->Get<float>("one"), 1.0f);
    EXPECT_EQ(db->Get<int32_t>("missing"), 0);
    EXPECT_EQ(db->Get<std::string>("missing"), "");
    EXPECT_EQ(db->Get<int32_t>("none"), 0);
    EXPECT_EQ(db->Get<int64_t>("big"), 2147483648LL);
    EXPECT_EQ(db->Get<float>("half"), 1.5f);
    EXPECT_EQ(db->Get<double>("half"), 1.5);
    EXPECT_EQ(db->Get<Level>("level"), Level::Warning);
    EXPECT_EQ(db->Get<Level>("code"), Level::Error);
    EXPECT_EQ(db->Get<Level>("digits"), Level::Warning);
    EXPECT_EQ(db->Get<std::vector<std::string>>("names"), (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(db->Get<Runtime::DictionaryPtr>("map")->Get<int32_t>(Value("k")), 1);

    // Even lossless widening is refused: 1 is stored as int32 and cannot be read as int64 or
    // double, although float works. A nested JSON object is a dictionary, so reading it as a Dbase
    // fails too.
    const std::pair<const char*, std::function<void()>> failures[] = {
        {"int as text", [&] { db->Get<std::string>("one"); }},
        {"int as int64", [&] { db->Get<int64_t>("one"); }},
        {"int as double", [&] { db->Get<double>("one"); }},
        {"int64 as int", [&] { db->Get<int32_t>("big"); }},
        {"int64 as float", [&] { db->Get<float>("big"); }},
        {"double as int", [&] { db->Get<int32_t>("half"); }},
        {"mixed array as texts", [&] { db->Get<std::vector<std::string>>("mixed"); }},
        {"text as array", [&] { db->Get<std::vector<std::string>>("level"); }},
        {"nested map as record", [&] { db->Get<Orrin::DbasePtr>("map"); }},
        {"double as enum", [&] { db->Get<Level>("half"); }},
    };
    for (const auto& [name, read] : failures)
        EXPECT_TRUE(RaisesInvalidCast(read)) << name;
    EXPECT_THROW(db->Get<Level>("names"), Runtime::Exception);
    // Text that is neither a member name nor a number cannot become an enum.
    db->Set("unknown", "Verbose");
    EXPECT_THROW(db->Get<Level>("unknown"), Runtime::Exception);
}

TEST(Dbase, TryGetCastsWithoutConversion) {
    Dbase db;
    db.Set("n", 5);
    db.Set("nothing", Value());
    Value any;
    EXPECT_FALSE(db.TryGet("missing", any));
    EXPECT_TRUE(any.IsNull());
    int32_t n = -1;
    EXPECT_FALSE(db.TryGet("nothing", n));
    // A stored null counts as not found, and the target is reset to 0 instead of keeping -1.
    EXPECT_EQ(n, 0);
    EXPECT_TRUE(db.TryGet("n", n));
    EXPECT_EQ(n, 5);
    int64_t wide = 0;
    // A value of the wrong type raises; false is not used to report it.
    EXPECT_TRUE(RaisesInvalidCast([&] { db.TryGet("n", wide); }));
}

TEST(Dbase, ConstructionKeepsOrderAndSkipsBadPairs) {
    // Read in pairs: "key" takes "value", the pair starting with 7 is skipped because its key is
    // not text, and "last" has no partner.
    const Value paras[] = {"key", "value", 7, "number's value", "last"};
    Dbase fromPairs{std::span<const Value>(paras)};
    EXPECT_EQ(fromPairs.Keys(), (std::vector<std::string>{"key"}));
    EXPECT_EQ(fromPairs.Get("key"), Value("value"));

    Dbase db(4);
    db.Set("b", 1);
    db.Set("a", 2);
    // Add on an existing key replaces the value and keeps the position, so "b" stays first in
    // Keys.
    db.Add("b", 3);
    db.Add(Dbase::Pair{"c", Value("x")});
    EXPECT_EQ(db.Keys(), (std::vector<std::string>{"b", "a", "c"}));
    EXPECT_EQ(db.Get("b"), Value(3));
    EXPECT_TRUE(db.Get("missing").IsNull());
    // Only the key of the pair counts: "a" holds 2, yet a pair with another value matches, here
    // and in Remove.
    EXPECT_TRUE(db.Contains({"a", Value("ignored")}));
    EXPECT_TRUE(db.Remove({"a", Value("ignored")}));
    EXPECT_FALSE(db.Remove("a"));
    EXPECT_EQ(db.Count(), 2);

    // A copy is shallow: it has its own map, sharing nested values.
    auto nested = std::make_shared<Dbase>();
    db.Set("nested", nested);
    Dbase copy(db);
    copy.Set("b", 9);
    EXPECT_EQ(db.Get("b"), Value(3));
    // The same pointer comes back, so a change to the nested record would show through both
    // records.
    EXPECT_EQ(copy.Get<Orrin::DbasePtr>("nested"), nested);
    EXPECT_EQ(copy.Keys(), db.Keys());

    Dbase fromMap(*db.Data());
    EXPECT_EQ(fromMap.Keys(), db.Keys());
    // Data hands out the live map, so an entry set later appears in it as well.
    auto same = db.Data();
    db.Set("d", 4);
    EXPECT_EQ(same->Count(), db.Count());
    db.Clear();
    EXPECT_EQ(db.Count(), 0);
    EXPECT_EQ(db.GetType().Name(), "Dbase");
}
