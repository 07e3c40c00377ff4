#include "engine/base/object_heap.h"

#include <sys/mman.h>

#include <algorithm>
#include <array>
#include <mutex>
#include <utility>

namespace Engine::ObjectHeap {
namespace {

/// The system's large page, which is also the size and alignment of a region.
constexpr std::size_t RegionBytes = 2 << 20;
constexpr std::size_t SizeClasses = LargestBlock / BlockAlignment;

struct FreeBlock {
    FreeBlock* next;
};

class Heap {
public:
    void* Allocate(std::size_t bytes) {
        const std::size_t sizeClass = SizeClassOf(bytes);
        const std::lock_guard lock(mutex);
        if (FreeBlock* block = freeBlocks[sizeClass]) {
            freeBlocks[sizeClass] = block->next;
            return block;
        }
        const std::size_t blockBytes = (sizeClass + 1) * BlockAlignment;
        if (static_cast<std::size_t>(regionEnd - next) < blockBytes) TakeRegion();
        return std::exchange(next, next + blockBytes);
    }

    void Free(void* block, std::size_t bytes) {
        const std::size_t sizeClass = SizeClassOf(bytes);
        const std::lock_guard lock(mutex);
        freeBlocks[sizeClass] = new (block) FreeBlock{freeBlocks[sizeClass]};
    }

    std::size_t ReservedBytes() {
        const std::lock_guard lock(mutex);
        return reservedBytes;
    }

private:
    static std::size_t SizeClassOf(std::size_t bytes) { return (std::max<std::size_t>(bytes, 1) - 1) / BlockAlignment; }

    /// What is left of the current region is given up; it is under one block.
    void TakeRegion() {
        // Twice the size is mapped so that an aligned region lies inside; the rest goes back at once.
        void* mapped = mmap(nullptr, 2 * RegionBytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (mapped == MAP_FAILED) throw std::bad_alloc();
        const auto start = reinterpret_cast<std::uintptr_t>(mapped);
        const std::uintptr_t aligned = (start + RegionBytes - 1) & ~(RegionBytes - 1);
        if (aligned > start) munmap(mapped, aligned - start);
        if (const std::uintptr_t tail = start + 2 * RegionBytes - (aligned + RegionBytes))
            munmap(reinterpret_cast<void*>(aligned + RegionBytes), tail);
        // Only advice: without large pages the region works the same.
        madvise(reinterpret_cast<void*>(aligned), RegionBytes, MADV_HUGEPAGE);
        next = reinterpret_cast<char*>(aligned);
        regionEnd = next + RegionBytes;
        reservedBytes += RegionBytes;
    }

    std::mutex mutex;
    std::array<FreeBlock*, SizeClasses> freeBlocks{};
    char* next = nullptr;
    char* regionEnd = nullptr;
    std::size_t reservedBytes = 0;
};

thread_local std::int64_t blocksGiven = 0;

/// Never destroyed: blocks may be freed by other statics' destructors at exit.
Heap& TheHeap() {
    static Heap* const heap = new Heap;
    return *heap;
}

}  // namespace

void* Allocate(std::size_t bytes) {
    if (!IsPooled || bytes > LargestBlock) return ::operator new(bytes);
    ++blocksGiven;
    return TheHeap().Allocate(bytes);
}

void Free(void* block, std::size_t bytes) noexcept {
    if (!block) return;
    if (!IsPooled || bytes > LargestBlock) return ::operator delete(block, bytes);
    TheHeap().Free(block, bytes);
}

std::int64_t BlocksGiven() {
    return blocksGiven;
}

std::size_t ReservedBytes() {
    return IsPooled ? TheHeap().ReservedBytes() : 0;
}

}  // namespace Engine::ObjectHeap
