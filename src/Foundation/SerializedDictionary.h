#pragma once

#include "Foundation/Diagnostics.h"

#include <algorithm>
#include <cstddef>
#include <functional>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Orrin {

// A map that the engine's serialiser stores as a key array and a value array. It enumerates in insertion
// order (a replaced value keeps its key's place). The arrays exist only between OnBeforeSerialize and
// the serialiser's read, and between the serialiser's write and OnAfterDeserialize.
template <class K, class V, class Hash = std::hash<K>> class SerializedDictionary {
public:
    using Entry = std::pair<K, V>;

    size_t Count() const noexcept { return entries_.size(); }
    bool ContainsKey(const K& key) const { return index_.count(key) != 0; }

    // The value of the key, or null when it is missing.
    const V* Find(const K& key) const {
        auto it = index_.find(key);
        return it == index_.end() ? nullptr : &entries_[it->second].second;
    }
    bool TryGetValue(const K& key, V& value) const {
        if (const V* found = Find(key)) {
            value = *found;
            return true;
        }
        return false;
    }
    // Adds the key, or replaces its value in place.
    void Set(K key, V value) {
        if (auto it = index_.find(key); it != index_.end()) {
            entries_[it->second].second = std::move(value);
            return;
        }
        index_.emplace(key, entries_.size());
        entries_.emplace_back(std::move(key), std::move(value));
    }
    bool Remove(const K& key) {
        auto it = index_.find(key);
        if (it == index_.end())
            return false;
        entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(it->second));
        Reindex();
        return true;
    }
    void Clear() {
        entries_.clear();
        index_.clear();
    }

    auto begin() const { return entries_.begin(); }
    auto end() const { return entries_.end(); }

    // The engine's callback before storing: the pairs in enumeration order.
    void OnBeforeSerialize() {
        keys_.clear();
        values_.clear();
        keys_.reserve(entries_.size());
        values_.reserve(entries_.size());
        for (const auto& [key, value] : entries_) {
            keys_.push_back(key);
            values_.push_back(value);
        }
    }

    // The engine's callback after loading: the map rebuilt from the arrays in order, so a repeated key
    // keeps its last value. Arrays of different lengths (a hand-edited scene) pair up to the shorter one.
    void OnAfterDeserialize() {
        Clear();
        if (keys_.size() != values_.size())
            Diagnostics::LogWarn("SerializedDictionary: {0} keys but {1} values; the extra ones are dropped.",
                                 keys_.size(), values_.size());
        size_t count = std::min(keys_.size(), values_.size());
        for (size_t i = 0; i < count; ++i)
            Set(std::move(keys_[i]), std::move(values_[i]));
        keys_ = {};
        values_ = {};
    }

    // The serialisable form, for the engine's serialiser.
    std::vector<K>& SerializedKeys() noexcept { return keys_; }
    std::vector<V>& SerializedValues() noexcept { return values_; }

private:
    void Reindex() {
        index_.clear();
        for (size_t i = 0; i < entries_.size(); ++i)
            index_.emplace(entries_[i].first, i);
    }

    std::vector<Entry> entries_;
    std::unordered_map<K, size_t, Hash> index_;
    std::vector<K> keys_;
    std::vector<V> values_;
};

} // namespace Orrin
