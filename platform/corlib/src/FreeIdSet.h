#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace nvk {

// A set of free ids that hands out its smallest first. The ids are bits, and each level above marks the
// non-empty words of the level below, so taking the smallest id and freeing one each touch one word per
// level instead of sifting a heap.
class FreeIdSet {
public:
    // Ids from 1 up to this bound (exclusive): four levels of 64-bit words.
    static constexpr int32_t ID_BOUND = 1 << 24;

    bool Empty() const noexcept { return count_ == 0; }
    size_t Count() const noexcept { return count_; }
    // Adds `id` (1 .. ID_BOUND - 1); false, with the set unchanged, when its storage could not grow.
    bool Insert(int32_t id) noexcept;
    // Removes and returns the smallest id; 0 when the set is empty.
    int32_t TakeSmallest() noexcept;

private:
    static constexpr int LEVELS = 4;

    std::vector<uint64_t> levels_[LEVELS];
    size_t count_ = 0;
};

} // namespace nvk
