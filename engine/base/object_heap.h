#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <new>

#include "engine/base/sanitizer.h"

namespace Engine {

/// Memory for the small blocks that a frame steps through: objects, components, their liveness flags and routine
/// frames. Blocks are carved in order from regions that the system is asked to back with large pages, so that a pass
/// over ten thousand objects reaches them through a few dozen address-cache entries rather than thousands, and blocks
/// made one after another lie side by side. A freed block waits for the next one of its size; the regions are kept
/// until the process ends. Blocks over `LargestBlock` bytes, or with a stricter alignment than `BlockAlignment`,
/// come from operator new. Safe to use from any thread. Sanitizer builds take every block from operator new, so that
/// a stale pointer is caught. Like the system's heap it serves the whole process, and holds nothing of a run.
namespace ObjectHeap {

#ifdef ENGINE_ADDRESS_SANITIZER
inline constexpr bool IsPooled = false;
#else
inline constexpr bool IsPooled = true;
#endif
inline constexpr std::size_t BlockAlignment = alignof(std::max_align_t);
inline constexpr std::size_t LargestBlock = 2048;

void* Allocate(std::size_t bytes);
/// `bytes` is what the block was allocated with.
void Free(void* block, std::size_t bytes) noexcept;

/// How many blocks this thread has had from the heap's own regions, for counting allocations beside operator new's.
std::int64_t BlocksGiven();
/// The bytes of all regions taken from the system so far.
std::size_t ReservedBytes();

}  // namespace ObjectHeap

/// An allocator for containers and `std::allocate_shared` that takes its blocks from the object heap.
template <class T>
struct ObjectAllocator {
    using value_type = T;

    ObjectAllocator() = default;
    template <class U>
    ObjectAllocator(const ObjectAllocator<U>&) noexcept {}

    T* allocate(std::size_t count) {
        if constexpr (alignof(T) > ObjectHeap::BlockAlignment)
            return static_cast<T*>(::operator new(count * sizeof(T), std::align_val_t{alignof(T)}));
        else
            return static_cast<T*>(ObjectHeap::Allocate(count * sizeof(T)));
    }
    void deallocate(T* block, std::size_t count) noexcept {
        if constexpr (alignof(T) > ObjectHeap::BlockAlignment)
            ::operator delete(block, count * sizeof(T), std::align_val_t{alignof(T)});
        else
            ObjectHeap::Free(block, count * sizeof(T));
    }

    template <class U>
    bool operator==(const ObjectAllocator<U>&) const noexcept {
        return true;
    }
};

/// `std::make_shared` with the object and its count in one block of the object heap.
template <class T, class... Arguments>
std::shared_ptr<T> MakeShared(Arguments&&... arguments) {
    return std::allocate_shared<T>(ObjectAllocator<T>{}, std::forward<Arguments>(arguments)...);
}

}  // namespace Engine
