#include "engine/platform/system_heap.h"
#include "support/address_sanitizer.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>
#include <memory>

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
