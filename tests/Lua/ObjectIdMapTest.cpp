#include "Corlib/Lua/Misc/ObjectIdMap.h"

#include <gtest/gtest.h>

#include <random>
#include <unordered_map>
#include <vector>

namespace {

using Core::ObjectIdMap;

// Random sets, replacements and erases (matching and stale ids) over a few thousand objects, checked against
// a standard map after every step: growth, probe runs and the backward shift of erases all get exercised.
TEST(ObjectIdMapTest, AgreesWithAStandardMapUnderChurn) {
    std::vector<Runtime::Object> objects(3000);
    std::unordered_map<const Runtime::Object*, int32_t> expected;
    ObjectIdMap map;
    std::mt19937 random(24);
    for (int step = 0; step < 60000; ++step) {
        const Runtime::Object* key = &objects[random() % objects.size()];
        auto id = static_cast<int32_t>(random() % 5000 + 1);
        switch (random() % 3) {
        case 0:
            map.Set(key, id);
            expected[key] = id;
            break;
        case 1: {
            auto it = expected.find(key);
            // Half the erases name the mapped id, half a stale one, which leaves the entry.
            int32_t named = it != expected.end() && random() % 2 == 0 ? it->second : id;
            bool erased = it != expected.end() && it->second == named;
            EXPECT_EQ(map.Erase(key, named), erased);
            if (erased)
                expected.erase(it);
            break;
        }
        default: {
            auto it = expected.find(key);
            ASSERT_EQ(map.Find(key), it == expected.end() ? 0 : it->second) << "step " << step;
        }
        }
        ASSERT_EQ(map.Size(), expected.size());
    }
    for (const auto& object : objects) {
        auto it = expected.find(&object);
        ASSERT_EQ(map.Find(&object), it == expected.end() ? 0 : it->second);
    }
    map.Clear();
    EXPECT_EQ(map.Size(), 0u);
    EXPECT_EQ(map.Find(&objects[0]), 0);
    EXPECT_FALSE(map.Erase(&objects[0], 1));
}

} // namespace
