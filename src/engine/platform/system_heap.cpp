#include "engine/platform/system_heap.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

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

} // namespace SystemHeap
