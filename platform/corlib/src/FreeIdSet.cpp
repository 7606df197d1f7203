#include "FreeIdSet.h"

#include <bit>
#include <new>

namespace nvk {

namespace {

constexpr uint64_t Bit(size_t index) noexcept {
    return uint64_t{1} << (index % 64);
}

} // namespace

bool FreeIdSet::Insert(int32_t id) noexcept {
    if (id <= 0 || id >= ID_BOUND)
        return false;
    auto index = static_cast<size_t>(id);
    // Every level is sized for the largest id so far, so the bottom one tells whether all must grow.
    if (levels_[0].size() <= index / 64) {
        try {
            for (size_t level = 0, bit = index; level < LEVELS; ++level, bit /= 64)
                if (levels_[level].size() <= bit / 64)
                    levels_[level].resize(bit / 64 + 1);
        } catch (const std::bad_alloc&) {
            return false;
        }
    }
    if ((levels_[0][index / 64] & Bit(index)) != 0)
        return true;
    ++count_;
    // A word that already had a bit is already marked in the level above.
    for (size_t level = 0, bit = index; level < LEVELS; ++level, bit /= 64) {
        uint64_t& word = levels_[level][bit / 64];
        bool marked = word != 0;
        word |= Bit(bit);
        if (marked)
            break;
    }
    return true;
}

int32_t FreeIdSet::TakeSmallest() noexcept {
    if (count_ == 0)
        return 0;
    size_t index = static_cast<size_t>(std::countr_zero(levels_[LEVELS - 1][0]));
    for (int level = LEVELS - 2; level >= 0; --level)
        index = index * 64 + static_cast<size_t>(std::countr_zero(levels_[level][index]));
    --count_;
    // A word left empty is unmarked in the level above.
    for (size_t level = 0, bit = index; level < LEVELS; ++level, bit /= 64) {
        uint64_t& word = levels_[level][bit / 64];
        word &= ~Bit(bit);
        if (word != 0)
            break;
    }
    return static_cast<int32_t>(index);
}

} // namespace nvk
