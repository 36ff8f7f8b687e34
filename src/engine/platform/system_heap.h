#pragma once

#include <cstddef>

/// How the process's heap gives memory back. Pictures come and go by the tens of megabytes as scenes change: held in
/// the heap once freed, they would keep the peak of every scene so far.
namespace SystemHeap {

/// Blocks at least this large get pages of their own, which go back to the system as soon as they are freed.
constexpr int OWN_PAGES_FROM_BYTES = 1 << 20;

/// Once for the process; later calls change nothing.
void ReturnLargeBlocks();

/// Gives back the pages of small blocks freed all over the heap, which stay with the process otherwise: a closed
/// scene leaves thousands of them between those still in use, where the next scene's larger blocks do not fit.
void GiveBackFreed();
/// What `Trimmer` lets the heap keep freed, and the process grow by, before it gives back.
constexpr size_t FREED_BYTES_KEPT = size_t{8} << 20U;

/// Gives back now and then, for the game that runs: a scene being read frees its files' contents bit by bit between
/// blocks that stay, and what it frees would otherwise be held beside the pictures that come after it.
class Trimmer {
public:
    /// As `GiveBackFreed`, where more than `FREED_BYTES_KEPT` lies freed in the heap and the process has grown by more
    /// than that since this last gave back; true when it gave back. It walks the heap's free blocks, so it is called
    /// only once in a while, from one thread.
    bool GiveBackFreedIfMany();

private:
    size_t m_ResidentAfterGivingBack = 0;
};

} // namespace SystemHeap
