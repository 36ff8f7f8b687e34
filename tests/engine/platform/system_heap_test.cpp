#include "engine/platform/system_heap.h"
#include "support/address_sanitizer.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>
#include <memory>
#include <vector>

namespace {

/// The sanitizer's own allocator holds freed blocks back on purpose, to catch late uses of them.
constexpr bool HEAP_IS_THE_SYSTEMS = !IS_ADDRESS_SANITIZED;

long ResidentBytes() {
    long pages = 0;
    long resident = 0;
    std::ifstream("/proc/self/statm") >> pages >> resident;
    return resident * sysconf(_SC_PAGESIZE);
}

/// A picture's worth of memory, written to so that it is really held.
void HoldAndFree(size_t bytes) {
    const std::unique_ptr<char[]> block(new char[bytes]);
    // Volatile, so that the compiler cannot leave the block out.
    volatile char* const bytesHeld = block.get();
    for (size_t page = 0; page < bytes; page += static_cast<size_t>(sysconf(_SC_PAGESIZE))) {
        bytesHeld[page] = 1;
    }
}

bool WhenMany(SystemHeap::Trimmer& trimmer) {
    return trimmer.GiveBackFreedIfMany();
}

} // namespace

TEST(SystemHeap, AFreedLargeBlockGoesBackToTheSystemEveryTime) {
    if (!HEAP_IS_THE_SYSTEMS) {
        GTEST_SKIP() << "Built with the address sanitizer, whose allocator keeps freed blocks.";
    }
    // Left to itself, the allocator gives blocks of more than 32 MB pages of their own in any case.
    constexpr size_t SHEET_BYTES = size_t{8} << 20U;
    SystemHeap::ReturnLargeBlocks();
    // Otherwise the second would be kept in the heap once freed, the first having raised the allocator's threshold.
    for (int time = 0; time < 3; ++time) {
        const long before = ResidentBytes();
        HoldAndFree(SHEET_BYTES);
        EXPECT_LT(ResidentBytes() - before, static_cast<long>(SHEET_BYTES / 4)) << "time " << time;
    }
}

TEST(SystemHeap, SmallBlocksFreedBetweenOthersGoBackWhenAskedOrWhenManyLieFree) {
    if (!HEAP_IS_THE_SYSTEMS) {
        GTEST_SKIP() << "Built with the address sanitizer, whose allocator keeps freed blocks.";
    }
    // A closed scene's objects: small blocks, each freed between others that stay, so that the heap cannot shrink
    // from its top.
    constexpr size_t BLOCK_BYTES = size_t{64} << 10U;
    constexpr int KEPT_EVERY = 16;
    const long pageBytes = sysconf(_SC_PAGESIZE);
    const struct {
        const char* what;
        int blockCount;
        bool (*giveBack)(SystemHeap::Trimmer&);
        bool isGivenBack;
    } cases[] = {
        {"asked", 512,
         [](SystemHeap::Trimmer&) {
             SystemHeap::GiveBackFreed();
             return true;
         },
         true},
        {"more than is kept lies free", 512, &WhenMany, true},
        {"less than is kept lies free", 16, &WhenMany, false},
        {"as much is held and freed again", 512, &WhenMany, true},
    };
    SystemHeap::Trimmer trimmer;
    for (const auto& [what, blockCount, giveBack, isGivenBack] : cases) {
        // Nothing freed before counts.
        SystemHeap::GiveBackFreed();
        std::vector<std::unique_ptr<char[]>> blocks;
        for (int index = 0; index < blockCount; ++index) {
            blocks.emplace_back(new char[BLOCK_BYTES]);
            volatile char* const bytesHeld = blocks.back().get();
            for (size_t page = 0; page < BLOCK_BYTES; page += static_cast<size_t>(pageBytes)) {
                bytesHeld[page] = 1;
            }
        }
        for (int index = 0; index < blockCount; ++index) {
            if (index % KEPT_EVERY != 0) {
                blocks[index].reset();
            }
        }
        const long freedBytes = static_cast<long>(BLOCK_BYTES) * (blockCount - blockCount / KEPT_EVERY);
        const long before = ResidentBytes();
        EXPECT_EQ(giveBack(trimmer), isGivenBack) << what;
        if (isGivenBack) {
            EXPECT_GT(before - ResidentBytes(), freedBytes / 2) << what;
        }
    }
}
