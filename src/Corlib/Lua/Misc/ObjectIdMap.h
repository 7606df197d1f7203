#pragma once

#include "Runtime/Object.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace Core {

// The map from a pooled object to its id, looked up on every push of an object. Open addressing with
// linear probing over a power-of-two table at most half full: a find is a mix of the address and, almost
// always, one probe, and neither an insert nor an erase allocates a node.
class ObjectIdMap {
public:
    // The object's id, or 0.
    int32_t Find(const Runtime::Object* key) const noexcept {
        if (count_ == 0)
            return 0;
        for (size_t i = Home(key);; i = (i + 1) & mask_) {
            const Entry& entry = entries_[i];
            if (entry.key == key)
                return entry.id;
            if (entry.key == nullptr)
                return 0;
        }
    }
    // Maps `key` (never null) to `id` (never 0), replacing its earlier id.
    void Set(const Runtime::Object* key, int32_t id);
    // Unmaps `key` when it maps to `id`; whether it did.
    bool Erase(const Runtime::Object* key, int32_t id) noexcept;
    size_t Size() const noexcept { return count_; }
    void Clear() noexcept;

private:
    struct Entry {
        const Runtime::Object* key = nullptr;
        int32_t id = 0;
    };

    static constexpr size_t MIN_CAPACITY = 64;

    size_t Home(const Runtime::Object* key) const noexcept {
        // Addresses of objects made one after another differ by a constant stride, which a multiply alone
        // can fold onto a few homes; the shift first mixes the high bits into the low ones.
        auto bits = static_cast<uint64_t>(reinterpret_cast<uintptr_t>(key));
        bits ^= bits >> 29;
        bits *= 0xBF58476D1CE4E5B9ull;
        return static_cast<size_t>(bits >> shift_);
    }
    void Grow();

    std::vector<Entry> entries_;
    size_t mask_ = 0;
    int shift_ = 64;
    size_t count_ = 0;
};

} // namespace Core
