#pragma once

#include <cstddef>
#include <future>

// Keeps large freed blocks on the C library's heap for the program's life:
// blocks below 32 MiB come from the heap, and up to 64 MiB freed at its top
// stay there. Qt's PDF writer takes and frees two buffers of 10 MB for every
// page it compresses; with the library's defaults their memory went back to
// the system after a page and was faulted in again for the next, which cost
// a long report up to half its time. Called once, first thing in main; a
// no-op where the C library is not glibc.
void KeepLargeBlocksOnTheHeap();

// Faults in `bytes` at the free top of the heap on a thread of its own, so
// that what the calling thread allocates next finds its pages there. The
// first touch of a page traps into the kernel, and in a virtual machine
// into its host as well: some 10 to 16 µs a page, where the kernel fills
// them in one call at a small part of that. Made in main after
// KeepLargeBlocksOnTheHeap, it covers what the start allocates up to its
// first painted window while Qt loads. The memory is only faulted in, never
// written. A no-op where the kernel or the C library cannot do it.
class HeapPrefault
{
public:
    explicit HeapPrefault(std::size_t bytes);

private:
    // Its destructor waits for the faulting to end.
    std::future<void> m_faulting;
};
