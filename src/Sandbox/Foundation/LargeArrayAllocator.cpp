#include "Sandbox/Foundation/LargeArrayAllocator.h"

#include <sys/mman.h>

#include <cstdint>

namespace Orrin {

namespace {

constexpr size_t HUGE_PAGE = size_t{2} << 20;
// Below this an array stays on the heap, where freed memory is reused without new faults.
constexpr size_t MAPPED_FROM = 2 * HUGE_PAGE;

size_t MappedLength(size_t bytes) {
    return (bytes + HUGE_PAGE - 1) / HUGE_PAGE * HUGE_PAGE;
}

} // namespace

void* LargeArrayMemory::Allocate(size_t bytes) {
    if (bytes < MAPPED_FROM)
        return ::operator new(bytes);
    const size_t length = MappedLength(bytes);
    // One huge page more than needed, so the array can start on a huge-page boundary.
    void* mapped =
        mmap(nullptr, length + HUGE_PAGE, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (mapped == MAP_FAILED)
        throw std::bad_alloc();
    const uintptr_t start = reinterpret_cast<uintptr_t>(mapped);
    const uintptr_t aligned = (start + HUGE_PAGE - 1) & ~(HUGE_PAGE - 1);
    if (aligned > start)
        munmap(mapped, aligned - start);
    munmap(reinterpret_cast<void*>(aligned + length), start + HUGE_PAGE - aligned);
    void* memory = reinterpret_cast<void*>(aligned);
    // Advice only: without huge pages the array still works, with small pages.
    madvise(memory, length, MADV_HUGEPAGE);
    return memory;
}

void LargeArrayMemory::Release(void* memory, size_t bytes) noexcept {
    if (memory == nullptr)
        return;
    if (bytes < MAPPED_FROM) {
        ::operator delete(memory);
        return;
    }
    munmap(memory, MappedLength(bytes));
}

} // namespace Orrin
