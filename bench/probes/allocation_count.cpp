/*
 * Replaces the global allocation operators with ones over malloc that count each successful
 * request on the calling thread; frees leave the count alone, so it only rises.
 */
#include "bench/probes/allocation_count.h"

#include <algorithm>
#include <cstdlib>
#include <new>

namespace {

thread_local std::int64_t count = 0;

void* Counted(void* memory) {
    if (!memory) throw std::bad_alloc();
    ++count;
    return memory;
}

}  // namespace

std::int64_t Bench::AllocationCount() {
    return count;
}

// The library's array, sized and non-throwing forms all come here.
void* operator new(std::size_t size) {
    // Zero bytes become one, because malloc may answer zero with null, which Counted would throw
    // on.
    return Counted(std::malloc(std::max<std::size_t>(size, 1)));
}
void* operator new(std::size_t size, std::align_val_t alignment) {
    return Counted(std::aligned_alloc(static_cast<std::size_t>(alignment), std::max<std::size_t>(size, 1)));
}
void operator delete(void* memory) noexcept {
    std::free(memory);
}
void operator delete(void* memory, std::align_val_t) noexcept {
    std::free(memory);
}
