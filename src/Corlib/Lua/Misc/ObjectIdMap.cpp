/*
 * Inserts, removes and rehashes entries of a linear-probing table. Set grows the table before it
 * probes, so an empty slot remains and the probe loops end. Erase closes the gap it makes, because
 * a lookup stops at the first empty slot.
 */
#include "Corlib/Lua/Misc/ObjectIdMap.h"

#include <bit>
#include <utility>

namespace Core {

void ObjectIdMap::Set(const Runtime::Object* key, int32_t id) {
    // With 64 slots, the 33rd key makes 66 > 64 and doubles the table first.
    if ((count_ + 1) * 2 > entries_.size())
        Grow();
    size_t i = Home(key);
    while (entries_[i].key != nullptr && entries_[i].key != key)
        i = (i + 1) & mask_;
    if (entries_[i].key == nullptr)
        ++count_;
    entries_[i] = Entry{key, id};
}

bool ObjectIdMap::Erase(const Runtime::Object* key, int32_t id) noexcept {
    if (count_ == 0)
        return false;
    size_t hole = Home(key);
    while (entries_[hole].key != key) {
        if (entries_[hole].key == nullptr)
            return false;
        hole = (hole + 1) & mask_;
    }
    if (entries_[hole].id != id)
        return false;
    // Backward shift: each later entry of the run moves into the hole unless its home lies cyclically
    // after the hole, so every remaining key stays reachable from its home without tombstones.
    for (size_t next = (hole + 1) & mask_; entries_[next].key != nullptr; next = (next + 1) & mask_) {
        size_t home = Home(entries_[next].key);
        // With hole 5 and next 7, an entry whose home is 4 moves (3 >= 2), but one whose home is 6
        // stays (1 < 2).
        if (((next - home) & mask_) >= ((next - hole) & mask_)) {
            entries_[hole] = entries_[next];
            hole = next;
        }
    }
    entries_[hole] = Entry{};
    --count_;
    return true;
}

void ObjectIdMap::Clear() noexcept {
    entries_.clear();
    entries_.shrink_to_fit();
    mask_ = 0;
    // Home() must not run with this shift; the empty-table checks and the growth in Set prevent
    // it.
    shift_ = 64;
    count_ = 0;
}

void ObjectIdMap::Grow() {
    size_t capacity = entries_.empty() ? MIN_CAPACITY : entries_.size() * 2;
    std::vector<Entry> old = std::exchange(entries_, std::vector<Entry>(capacity));
    mask_ = capacity - 1;
    // 64 slots give a shift of 58, leaving six bits: homes 0 to 63.
    shift_ = 64 - std::countr_zero(capacity);
    for (const Entry& entry : old) {
        if (entry.key == nullptr)
            continue;
        size_t i = Home(entry.key);
        while (entries_[i].key != nullptr)
            i = (i + 1) & mask_;
        entries_[i] = entry;
    }
}

} // namespace Core
