#pragma once

#include "Runtime/Collector.h"

#include <cstddef>
#include <functional>
#include <memory>
#include <mutex>
#include <unordered_map>

namespace Runtime {

// A map to objects it does not keep alive. A lookup of an expired entry gives null; Collector::Collect
// drops the expired entries of every live cache.
template <class Key, class T, class Hash = std::hash<Key>> class WeakCache {
public:
    WeakCache() : registration_(Collector::RegisterPurger([this] { Purge(); })) {}
    WeakCache(const WeakCache&) = delete;
    WeakCache& operator=(const WeakCache&) = delete;

    // The live object under `key`, or null.
    std::shared_ptr<T> Get(const Key& key) const {
        std::lock_guard lock(mutex_);
        auto it = entries_.find(key);
        return it == entries_.end() ? nullptr : it->second.lock();
    }
    void Set(const Key& key, const std::shared_ptr<T>& value) {
        std::lock_guard lock(mutex_);
        entries_[key] = value;
    }
    bool Remove(const Key& key) {
        std::lock_guard lock(mutex_);
        return entries_.erase(key) > 0;
    }
    // Drops the expired entries; returns how many went.
    size_t Purge() {
        std::lock_guard lock(mutex_);
        return std::erase_if(entries_, [](const auto& entry) { return entry.second.expired(); });
    }
    // The entries held, expired ones not yet purged included.
    size_t Count() const {
        std::lock_guard lock(mutex_);
        return entries_.size();
    }

private:
    mutable std::mutex mutex_;
    std::unordered_map<Key, std::weak_ptr<T>, Hash> entries_;
    // Last, so that it unregisters the purger before the entries go.
    Collector::Registration registration_;
};

} // namespace Runtime
