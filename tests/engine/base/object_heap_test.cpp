/*
 * Tests ObjectHeap by filling its blocks with known bytes and looking for any that changed, which
 * shows when two blocks overlap or one is given out twice. Block keeps the size beside the
 * pointer, because Free needs the size again. The counters ReservedBytes and BlocksGiven tell
 * whether a request was served by the heap or passed on to operator new. The tests compare these
 * counters with a reading taken beforehand, never with fixed totals.
 */
#include "engine/base/object_heap.h"

#include <cstdint>
#include <cstring>
#include <set>
#include <thread>
#include <vector>

#include "tests/support/engine_test.h"

using namespace Engine;

namespace {

struct Block {
    void* memory;
    std::size_t bytes;
    unsigned char mark;
};

void Fill(const Block& block) {
    std::memset(block.memory, block.mark, block.bytes);
}

bool IsIntact(const Block& block) {
    const auto* bytes = static_cast<const unsigned char*>(block.memory);
    for (std::size_t i = 0; i < block.bytes; ++i)
        if (bytes[i] != block.mark) return false;
    return true;
}

TEST(ObjectHeap, BlocksAreAlignedApartAndReusedOnlyBySize) {
    if (!ObjectHeap::IsPooled) GTEST_SKIP() << "sanitizer builds take every block from operator new";
    // More of the largest blocks than one region holds, so that a second region is taken.
    const std::size_t sizes[] = {1, 15, 16, 17, 100, 240, ObjectHeap::LargestBlock};
    std::vector<Block> blocks;
    const std::size_t reservedBefore = ObjectHeap::ReservedBytes();
    // The mark is the number of blocks so far, cut to a byte. It starts again at 0 after 255, so
    // blocks taken one after another still differ.
    for (int round = 0; round < 2000; ++round)
        for (const std::size_t bytes : sizes)
            blocks.push_back({ObjectHeap::Allocate(bytes), bytes, static_cast<unsigned char>(blocks.size())});
    // Everything is filled before anything is checked: an overlap shows only once the later of the
    // two blocks has been written.
    for (const Block& block : blocks) {
        EXPECT_EQ(reinterpret_cast<std::uintptr_t>(block.memory) % ObjectHeap::BlockAlignment, 0u);
        Fill(block);
    }
    for (const Block& block : blocks) ASSERT_TRUE(IsIntact(block)) << block.bytes << " bytes at " << block.memory;
    EXPECT_GT(ObjectHeap::ReservedBytes(), reservedBefore + (2 << 20));

    // A freed block goes to the next request of its size class, and to no other.
    void* freed = blocks[4].memory;  // 100 bytes
    // Index 4 is the fifth size of the first round, hence 100 bytes.
    ObjectHeap::Free(freed, 100);
    void* other = ObjectHeap::Allocate(240);
    EXPECT_NE(other, freed);
    void* again = ObjectHeap::Allocate(97);
    EXPECT_EQ(again, freed);
    ObjectHeap::Free(other, 240);
    // Taken with 97 bytes but freed below with 100. That works because both sizes belong to one
    // class.
    blocks[4].memory = again;
    for (const Block& block : blocks) ObjectHeap::Free(block.memory, block.bytes);
}

TEST(ObjectHeap, CountsItsOwnBlocksAndLeavesLargeAndOverAlignedOnesToOperatorNew) {
    const std::int64_t before = ObjectHeap::BlocksGiven();
    void* large = ObjectHeap::Allocate(ObjectHeap::LargestBlock + 1);
    std::memset(large, 1, ObjectHeap::LargestBlock + 1);
    ObjectHeap::Free(large, ObjectHeap::LargestBlock + 1);
    EXPECT_EQ(ObjectHeap::BlocksGiven(), before);

    struct alignas(64) Wide {
        char bytes[64];
    };
    ObjectAllocator<Wide> allocator;
    Wide* wide = allocator.allocate(3);
    EXPECT_EQ(reinterpret_cast<std::uintptr_t>(wide) % 64, 0u);
    allocator.deallocate(wide, 3);
    EXPECT_EQ(ObjectHeap::BlocksGiven(), before);

    // One block and not two: the object and its reference counts share an allocation.
    const auto shared = MakeShared<std::pair<int, double>>(3, 4.5);
    EXPECT_EQ(shared->second, 4.5);
    EXPECT_EQ(ObjectHeap::BlocksGiven(), before + (ObjectHeap::IsPooled ? 1 : 0));
}

TEST(ObjectHeap, ThreadsShareItWithoutLosingBlocks) {
    constexpr int Threads = 4;
    std::vector<std::thread> threads;
    // Each thread writes only its own element, so no lock is needed, and the results are read
    // after the threads have been joined.
    std::vector<int> faults(Threads);
    for (int thread = 0; thread < Threads; ++thread) {
        threads.emplace_back([thread, &faults] {
            std::vector<Block> held;
            for (int i = 0; i < 20'000; ++i) {
                // Sizes run from 16 to 256 in steps of 40. Thread 1 marks with 50 to 99 and thread
                // 3 with 150 to 199, so a block given to two threads at once would show a foreign
                // mark.
                const Block block{ObjectHeap::Allocate(16 + i % 7 * 40), 16 + i % 7 * 40u,
                                  static_cast<unsigned char>(thread * 50 + i % 50)};
                Fill(block);
                held.push_back(block);
                if (held.size() > 64) {
                    // This refers into `held`, so the block must be checked and freed before the
                    // element is erased.
                    const Block& oldest = held.front();
                    faults[thread] += !IsIntact(oldest);
                    ObjectHeap::Free(oldest.memory, oldest.bytes);
                    held.erase(held.begin());
                }
            }
            for (const Block& block : held) {
                faults[thread] += !IsIntact(block);
                ObjectHeap::Free(block.memory, block.bytes);
            }
        });
    }
    for (std::thread& thread : threads) thread.join();
    EXPECT_THAT(faults, testing::Each(0));
}

}  // namespace
