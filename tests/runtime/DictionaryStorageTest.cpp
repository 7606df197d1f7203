/*
 * Drives a dictionary through a long, repeatable random sequence of sets, removals and adds, and
 * compares it with a plain vector of pairs after each step. The same sequence is run for three key
 * types, one of which gives all its values the same hash, and for two starting capacities. The
 * comparison walks the enumerator and then looks up every key of the range, present or not. The
 * vector appends new keys and leaves overwritten ones in place, which fixes the enumeration order
 * expected of the dictionary.
 */
#include "Runtime/Dictionary.h"
#include "Runtime/DictionaryEnumerator.h"
#include "Runtime/Exception.h"
#include "Runtime/Object.h"
#include "Runtime/Type.h"
#include "Runtime/Value.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <utility>
#include <vector>

using Runtime::Dictionary;
using Runtime::Type;
using Runtime::TypeOf;
using Runtime::Value;

namespace {

// A key whose hash is the same for every value, so that all entries meet in one probe run.
class CollidingKey : public Runtime::Object {
    ORRIN_OBJECT_TYPE(CollidingKey)
public:
    explicit CollidingKey(int32_t id) : id_(id) {}
    bool Equals(const Object* other) const override {
        // The cast gives null both for a null pointer and for an object of another type, so either
        // counts as unequal.
        auto* key = dynamic_cast<const CollidingKey*>(other);
        return key != nullptr && key->id_ == id_;
    }
    // Equal keys need equal hashes, which any constant provides; Equals alone then has to tell the
    // entries apart.
    size_t GetHashCode() const override { return 7; }

private:
    int32_t id_;
};

} // namespace

ORRIN_DEFINE_OBJECT_TYPE(CollidingKey, "CollidingKey", Runtime::Object)

namespace {

struct KeyKind {
    const char* name;
    const Type& type;
    // Makes a new key on each call, so equal numbers must give equal keys: the model stores only
    // the number.
    std::function<Value(int32_t)> make;
};

// The entries a dictionary must hold, in enumeration order.
using Model = std::vector<std::pair<int32_t, int32_t>>;

// A failed ASSERT leaves only this function, so the caller's loop still goes on to its next step.
void ExpectSame(const Dictionary& d, const Model& model, const KeyKind& kind, int32_t keyRange) {
    ASSERT_EQ(d.Count(), static_cast<int32_t>(model.size()));
    auto e = d.GetEnumerator();
    for (const auto& [key, value] : model) {
        ASSERT_TRUE(e.MoveNext());
        ASSERT_TRUE(e.CurrentKey().Equals(kind.make(key)));
        ASSERT_EQ(e.CurrentValue(), Value(value));
    }
    ASSERT_FALSE(e.MoveNext());
    for (int32_t key = 0; key < keyRange; ++key) {
        auto it =
            std::find_if(model.begin(), model.end(), [&](const auto& entry) { return entry.first == key; });
        // Find returns a pointer to the stored value or null, which keeps a missing key apart from
        // a stored 0.
        const Value* found = d.Find(kind.make(key));
        ASSERT_EQ(found != nullptr, it != model.end()) << "key " << key;
        if (found) {
            ASSERT_EQ(*found, Value(it->second)) << "key " << key;
        }
    }
}

} // namespace

// Runs of growth and shrinkage take a dictionary below and above the size where it starts indexing,
// through regrowth of its index and compaction of removed entries; after every step it must hold what a
// plain list of pairs holds, in the same order.
TEST(DictionaryStorage, HoldsWhatItWasGivenThroughGrowthRemovalAndCompaction) {
    const KeyKind kinds[] = {
        {"Int32", TypeOf<int32_t>(), [](int32_t k) { return Value(k); }},
        {"String", TypeOf<std::string>(), [](int32_t k) { return Value("key " + std::to_string(k)); }},
        {"Colliding", CollidingKey::StaticType(),
         [](int32_t k) { return Value(std::make_shared<CollidingKey>(k)); }},
    };
    constexpr int32_t KEY_RANGE = 40;
    for (const auto& kind : kinds) {
        for (int32_t capacity : {0, 100}) {
            SCOPED_TRACE(std::string(kind.name) + ", capacity " + std::to_string(capacity));
            auto d = Dictionary::Create(kind.type, TypeOf<int32_t>(), capacity);
            Model model;
            // The fixed seed repeats the same steps on every run, and for each key type and
            // capacity.
            std::mt19937 random(5);
            for (int step = 0; step < 800; ++step) {
                // Phases of 100 steps alternate: 0 to 99 grow, 100 to 199 shrink.
                const bool growing = step / 100 % 2 == 0;
                const int32_t key = static_cast<int32_t>(random() % KEY_RANGE);
                auto it =
                    std::find_if(model.begin(), model.end(), [&](const auto& e) { return e.first == key; });
                const uint32_t roll = random() % 10;
                // A growing phase sets on rolls 0 to 6 and removes on 7 and 8; a shrinking one
                // sets on 0 and 1 and removes on 2 to 8. In both, a 9 leads to Add.
                if (roll < (growing ? 7u : 2u)) {
                    d->Set(kind.make(key), step);
                    if (it != model.end())
                        it->second = step;
                    else
                        model.emplace_back(key, step);
                } else if (roll < 9) {
                    ASSERT_EQ(d->Remove(kind.make(key)), it != model.end());
                    if (it != model.end())
                        model.erase(it);
                } else if (it == model.end()) {
                    d->Add(kind.make(key), step);
                    model.emplace_back(key, step);
                } else {
                    // The model is left alone here, so the comparison below also shows that the
                    // refused Add changed nothing.
                    EXPECT_THROW(d->Add(kind.make(key), step), Runtime::Exception);
                }
                ExpectSame(*d, model, kind, KEY_RANGE);
            }
            d->Clear();
            model.clear();
            ExpectSame(*d, model, kind, KEY_RANGE);
        }
    }
}
