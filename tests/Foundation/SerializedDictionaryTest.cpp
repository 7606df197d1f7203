/*
 * Checks that a dictionary survives the trip through its two parallel arrays with its insertion
 * order intact. OnBeforeSerialize fills the key and value arrays from the pairs, and
 * OnAfterDeserialize rebuilds the pairs from the arrays and then empties them.
 */
#include "Foundation/SerializedDictionary.h"

#include "LogCapture.h"

#include <gtest/gtest.h>

#include <string>

using Orrin::SerializedDictionary;
using Pairs = std::vector<std::pair<std::string, int>>;

namespace {

template <class D> Pairs Contents(const D& d) {
    return Pairs(d.begin(), d.end());
}

} // namespace

TEST(SerializedDictionary, StoreAndLoadKeepThePairsInOrder) {
    SerializedDictionary<std::string, int> map;
    map.Set("b", 1);
    map.Set("a", 2);
    map.Set("c", 3);
    // Setting an existing key replaces its value but keeps its place, so b stays first with 4.
    map.Set("b", 4);
    map.OnBeforeSerialize();
    EXPECT_EQ(map.SerializedKeys(), (std::vector<std::string>{"b", "a", "c"}));
    EXPECT_EQ(map.SerializedValues(), (std::vector<int>{4, 2, 3}));

    SerializedDictionary<std::string, int> loaded;
    loaded.SerializedKeys() = map.SerializedKeys();
    loaded.SerializedValues() = map.SerializedValues();
    loaded.OnAfterDeserialize();
    EXPECT_EQ(Contents(loaded), (Pairs{{"b", 4}, {"a", 2}, {"c", 3}}));
    EXPECT_TRUE(loaded.SerializedKeys().empty());
    EXPECT_TRUE(loaded.SerializedValues().empty());
    // Removing the middle pair shows that lookups work on loaded data and still find the pair
    // after the gap.
    EXPECT_TRUE(loaded.Remove("a"));
    EXPECT_EQ(*loaded.Find("c"), 3);
    EXPECT_EQ(loaded.Find("a"), nullptr);
}

TEST(SerializedDictionary, RepeatedKeysKeepTheLastValueAndShortArraysPairUp) {
    SerializedDictionary<std::string, int> map;
    map.SerializedKeys() = {"k", "j", "k"};
    map.SerializedValues() = {1, 2, 3};
    map.OnAfterDeserialize();
    EXPECT_EQ(Contents(map), (Pairs{{"k", 3}, {"j", 2}}));

    Orrin::Testing::LogCapture log;
    // Three keys against one value load only the first pair, and the surplus keys cost one
    // warning, not one each.
    map.SerializedKeys() = {"x", "y", "z"};
    map.SerializedValues() = {7};
    map.OnAfterDeserialize();
    EXPECT_EQ(Contents(map), (Pairs{{"x", 7}}));
    ASSERT_EQ(log.Entries().size(), 1u);
    EXPECT_EQ(log.Entries()[0].level, Orrin::LogLevel::Warning);
}
