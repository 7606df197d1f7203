#pragma once

#include "Runtime/Value.h"

#include <cstdint>
#include <vector>

namespace Runtime {

// Binary search of `length` items from `index`, sorted in the default order: the index of an equal item,
// else the bitwise complement of the index of the first larger one (or of the end of the range).
inline int32_t SortedSearch(const std::vector<Value>& items, int32_t index, int32_t length,
                            const Value& value) {
    int32_t lo = index;
    int32_t hi = index + length - 1;
    while (lo <= hi) {
        int32_t mid = lo + ((hi - lo) >> 1);
        int c = Value::Compare(items[static_cast<size_t>(mid)], value);
        if (c == 0)
            return mid;
        if (c < 0)
            lo = mid + 1;
        else
            hi = mid - 1;
    }
    return ~lo;
}

} // namespace Runtime
