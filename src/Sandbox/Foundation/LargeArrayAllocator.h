#pragma once

#include <cstddef>
#include <new>

namespace Orrin {

// Memory for the world map's large element arrays. An array of a few megabytes or more is mapped on its
// own and backed by huge pages where the system allows it: a large map's arrays are written once, end to
// end, when the map is built, and with small pages that first touch of fresh memory costs more than the
// writing itself. Smaller arrays come from the ordinary heap.
class LargeArrayMemory {
public:
    LargeArrayMemory() = delete;

    static void* Allocate(size_t bytes);
    static void Release(void* memory, size_t bytes) noexcept;
};

template <class T> class LargeArrayAllocator {
public:
    using value_type = T;

    LargeArrayAllocator() noexcept = default;
    template <class U> LargeArrayAllocator(const LargeArrayAllocator<U>&) noexcept {}

    T* allocate(size_t count) {
        if (count > static_cast<size_t>(-1) / sizeof(T))
            throw std::bad_array_new_length();
        return static_cast<T*>(LargeArrayMemory::Allocate(count * sizeof(T)));
    }
    void deallocate(T* memory, size_t count) noexcept {
        LargeArrayMemory::Release(memory, count * sizeof(T));
    }

    template <class U> bool operator==(const LargeArrayAllocator<U>&) const noexcept { return true; }
};

} // namespace Orrin
