#include "engine/platform/system_heap.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include <algorithm>
#include <fstream>
#include <unistd.h>

namespace SystemHeap {

void ReturnLargeBlocks() {
#if defined(__GLIBC__)
    // A fixed threshold also stops the allocator raising it after each large free, which is what keeps freed
    // sheets in the heap.
    mallopt(M_MMAP_THRESHOLD, OWN_PAGES_FROM_BYTES);
#endif
}

void GiveBackFreed() {
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

#if defined(__GLIBC__)
namespace {

size_t ResidentBytes() {
    size_t pages = 0;
    size_t resident = 0;
    std::ifstream("/proc/self/statm") >> pages >> resident;
    return resident * static_cast<size_t>(sysconf(_SC_PAGESIZE));
}

} // namespace
#endif

bool Trimmer::GiveBackFreedIfMany() {
#if defined(__GLIBC__)
    // Pages given back stay counted as freed: what tells that freed blocks are held again is that the process has
    // grown since. Every arena counts, not only the main one: the threads that decode pictures and read files have
    // their own.
    const size_t resident = ResidentBytes();
    m_ResidentAfterGivingBack = std::min(m_ResidentAfterGivingBack, resident);
    if (resident < m_ResidentAfterGivingBack + FREED_BYTES_KEPT || mallinfo2().fordblks < FREED_BYTES_KEPT) {
        return false;
    }
    malloc_trim(0);
    m_ResidentAfterGivingBack = ResidentBytes();
    return true;
#else
    return false;
#endif
}

} // namespace SystemHeap
