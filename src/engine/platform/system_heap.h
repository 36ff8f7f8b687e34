#pragma once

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

} // namespace SystemHeap
